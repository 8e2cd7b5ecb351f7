/*
 * Lays out the launcher's window, fills it with the defaults and turns the player's clicks into
 * calls on the launcher's logic. The constructor makes the controls group by group and then calls
 * Initialize, which needs them all to exist. From then on handlers drive everything: the map text
 * updates its title, the flag boxes update their sum, and the bot buttons rewrite both bot lists.
 * The controls hold the state, and ReadChoices gathers it into a Choices only when a launch button
 * is pressed.
 */
#include "launcher/win32/form.h"

#include <cstddef>
#include <string>

#include "launcher/launch.h"
#include "launcher/map_titles.h"

namespace launcher {
namespace {

constexpr WindowSetup WINDOW = {
    .caption = "DYX Launcher", .font = "MS Sans Serif", .size = {636, 495}, .content = {612, 448}};

// tests/platforms/play_in_wine.sh clicks by position: keep it in step with this layout.
constexpr Rect MODE_GROUP = {0, 0, 244, 148};
constexpr Rect CLASS_GROUP = {252, 0, 176, 148};
constexpr Rect OPTIONS_GROUP = {436, 0, 176, 148};
constexpr Rect BOTS_GROUP = {0, 154, 244, 218};
constexpr Rect MAP_GROUP = {0, 378, 244, 70};
constexpr Rect DM_FLAGS_GROUP = {252, 154, 360, 148};
constexpr Rect LIMITS_GROUP = {252, 308, 360, 64};
// The blocks fill the 612 by 448 of the window's content: this row ends at 384 + 64 = 448, and the
// right column at 436 + 176 = 612. Changing one size means shifting its neighbours.
constexpr Rect LAUNCH_BUTTON = {252, 384, 176, 64};
constexpr Rect STORY_BUTTON = {436, 384, 176, 64};
constexpr int LINE_HEIGHT = 21;

// In the order of their bits, lowest first.
constexpr const char* DM_FLAG_CAPTIONS[] = {
    "No Health",  "No Items",      "Weapons Stay",     "No Falling",     "Instant Items", "Same Level",
    "Skin Teams", "Model Teams",   "No Friendly Fire", "Spawn Farthest", "Force Respawn", "No Armor",
    "Allow Exit", "Infinite Ammo", "Quad Drop",        "Fixed FOV",
};
// Enough for all 16 flags together, which sum to 65535.
constexpr int DM_FLAGS_DIGITS = 5;
constexpr int LIMIT_DIGITS = 4;

}  // namespace

// The Window base is constructed before the members, so Handle() can already be passed to
// desktop_.
TForm1::TForm1() : Window(WINDOW), desktop_(Handle()) {
    AddModeAndClass();
    AddOptions();
    AddBots();
    AddMap();
    AddDMFlags();
    AddLimits();
    AddLaunchButtons();
    Initialize();
}

void TForm1::AddModeAndClass() {
    // The captions must stay in the order of GameMode, because the index of the checked button is
    // cast to the enum and back. The same holds for the next group and ForcedClass.
    RadioGroup_GameMode =
        AddRadioGroup("Game Mode", MODE_GROUP,
                      {"Single Player", "Cooperative", "Deathmatch", "Team Deathmatch (Class - Based)",
                       "Team Deathmatch (Red VS Blue)", "Capture The Flag"});
    RadioGroup_ForceClass =
        AddRadioGroup("Force Class", CLASS_GROUP, {"Do Not Force Class", "Force Divar", "Force Zodiz", "Force Axe"});
}

void TForm1::AddOptions() {
    constexpr int ROWS = 5;
    AddGroup("Options", OPTIONS_GROUP);
    CheckBox_DedServer = AddCheckBox("Dedicated server", OPTIONS_GROUP.Cell(0, ROWS));
    CheckBox_FullyLoaded = AddCheckBox("Fully Loaded", OPTIONS_GROUP.Cell(1, ROWS));
    CheckBox_UseKey = AddCheckBox("Use Key", OPTIONS_GROUP.Cell(2, ROWS));
    CheckBox_NoMapVoting = AddCheckBox("No Map Voting", OPTIONS_GROUP.Cell(3, ROWS));
    CheckBox_CTFBaseRespawn = AddCheckBox("CTF Base Respawn", OPTIONS_GROUP.Cell(4, ROWS));
}

void TForm1::AddBots() {
    AddGroup("Bots", BOTS_GROUP);
    ComboBox_AddBot = AddComboBox(BOTS_GROUP.Part(10, 20, 224, LINE_HEIGHT));
    Button2 = AddButton("Add Bot", BOTS_GROUP.Part(10, 47, 109, 24), [this] { AddBot(); });
    Button1 = AddButton("Remove Bot", BOTS_GROUP.Part(125, 47, 109, 24), [this] { RemoveBot(); });
    ListBox_Bots = AddListBox(BOTS_GROUP.Part(10, 77, 224, 104));
    AddLabel("Skill", BOTS_GROUP.Part(10, 187, 34, LINE_HEIGHT));
    ComboBox_BotSkill = AddComboBox(BOTS_GROUP.Part(46, 187, 188, LINE_HEIGHT));
    // In the order of Skill, whose values are used as indexes. No line is selected yet; Initialize
    // does that.
    ComboBox_BotSkill.SetContent({.lines = {"Easy", "Normal", "Hard", "Very Hard"}});
}

void TForm1::AddMap() {
    AddGroup("Map", MAP_GROUP);
    // The handler writes to Label_MapTitle, which is made just below. The first text is set in
    // Initialize, when both controls exist.
    Edit_Map = AddEdit(MAP_GROUP.Part(10, 18, 224, LINE_HEIGHT), [this] { CheckMapname(); });
    AddLabel("Title :", MAP_GROUP.Part(10, 42, 34, LINE_HEIGHT));
    Label_MapTitle = AddLabel("", MAP_GROUP.Part(46, 42, 188, LINE_HEIGHT));
}

void TForm1::AddDMFlags() {
    constexpr int ROWS = 6;
    constexpr int COLUMNS = 3;
    AddGroup("DM Flags", DM_FLAGS_GROUP);
    int cell = 0;
    for (const char* caption : DM_FLAG_CAPTIONS) {
        // The 16 captions take cells 0 to 15 of the 6 * 3 = 18. Cell 16 stays empty and the sum
        // goes into cell 17, so two more flags would collide with it.
        const Rect place = DM_FLAGS_GROUP.Cell(cell++, ROWS, COLUMNS);
        // The position in this vector is the number of the bit that CalculateDMFlags sets, so
        // boxes may only be added in caption order.
        CheckBoxes_DMFlags.push_back(AddCheckBox(caption, place, [this] { CalculateDMFlags(); }));
    }
    Edit_DMFlags = AddReadOnlyEdit(DM_FLAGS_GROUP.Cell(ROWS * COLUMNS - 1, ROWS, COLUMNS));
    Edit_DMFlags.LimitLength(DM_FLAGS_DIGITS);
}

void TForm1::AddLimits() {
    AddGroup("Limits", LIMITS_GROUP);
    const auto add_limit = [this](int column, const char* caption) {
        // The columns start at 10, 97, 184 and 271. The last ends at 271 + 79 = 350, which leaves
        // the same margin of 10 in the group's width of 360.
        const int left = 10 + column * 87;
        AddLabel(caption, LIMITS_GROUP.Part(left, 16, 79, 16));
        return AddEdit(LIMITS_GROUP.Part(left, 33, 79, LINE_HEIGHT));
    };
    Edit_FragLimit = add_limit(0, "Frag Limit");
    Edit_CaptureLimit = add_limit(1, "Capture Limit");
    Edit_TimeLimit = add_limit(2, "Time Limit");
    Edit_ClientLimit = add_limit(3, "Client Limit");
    // Copying a TextControl copies just its handle, so the limit still reaches the real edit box.
    for (const TextControl edit : {Edit_FragLimit, Edit_CaptureLimit, Edit_TimeLimit}) {
        edit.LimitLength(LIMIT_DIGITS);
    }
}

void TForm1::AddLaunchButtons() {
    Button3 = AddButton("LAUNCH DYX !", LAUNCH_BUTTON, [this] { LaunchDYX(); });
    MakeBold(Button3);
    Button4 = AddButton("Play DYX Story", STORY_BUTTON, [this] { PlayStory(); });
}

// Takes the starting values from a default Choices, so they are defined in one place. The check
// boxes and the list of chosen bots are not set here: a default of true, or a default bot, would
// not show up in the window without a line for it.
void TForm1::Initialize() {
    const Choices defaults;
    RadioGroup_GameMode.Select(static_cast<int>(defaults.mode));
    RadioGroup_ForceClass.Select(static_cast<int>(defaults.forced_class));
    ComboBox_BotSkill.Select(static_cast<int>(defaults.skill));
    ComboBox_AddBot.SetContent(LoadBotLines());
    Edit_Map.SetText(defaults.map);  // its change handler shows the title
    // The default "0" agrees with the flag boxes, none of which is checked yet. Another default
    // would be overwritten by the boxes' own sum at the first click on one.
    Edit_DMFlags.SetText(defaults.dm_flags);
    Edit_FragLimit.SetText(defaults.frag_limit);
    Edit_CaptureLimit.SetText(defaults.capture_limit);
    Edit_TimeLimit.SetText(defaults.time_limit);
    Edit_ClientLimit.SetText(defaults.client_limit);
}

void TForm1::AddBot() {
    ChangeBots(&BotLists::AddSelected);
}

void TForm1::RemoveBot() {
    ChangeBots(&BotLists::RemoveSelected);
}

void TForm1::CheckMapname() const {
    Label_MapTitle.SetText(MapTitle(Edit_Map.Text()));
}

// Recomputes the sum from all boxes on each click, so it cannot drift from what is checked. "No
// Health" (bit 0) and "Instant Items" (bit 4) give 1 + 16 = 17.
void TForm1::CalculateDMFlags() const {
    int flags = 0;
    for (std::size_t bit = 0; bit < CheckBoxes_DMFlags.size(); ++bit) {
        if (CheckBoxes_DMFlags[bit].Checked()) {
            flags |= 1 << bit;
        }
    }
    Edit_DMFlags.SetText(std::to_string(flags));
}

void TForm1::LaunchDYX() {
    LaunchGame(ReadChoices(), desktop_);
}

void TForm1::PlayStory() {
    LaunchStory(ReadChoices(), desktop_);
}

// Copies both lists out of the controls, lets a BotLists method change the copies and writes both
// back. The selections travel inside the LineLists, so they survive the rebuilding of the
// controls.
void TForm1::ChangeBots(void (BotLists::*change)()) {
    BotLists bots = {.available = ComboBox_AddBot.Content(), .chosen = ListBox_Bots.Content()};
    (bots.*change)();
    ComboBox_AddBot.SetContent(bots.available);
    ListBox_Bots.SetContent(bots.chosen);
}

// The casts rely on Initialize having selected a button in each group and a skill, as an index
// outside the enum would pass through unnoticed. The limits stay text here and become numbers only
// when the command line is built.
Choices TForm1::ReadChoices() const {
    return {
        .mode = static_cast<GameMode>(RadioGroup_GameMode.Selected()),
        .forced_class = static_cast<ForcedClass>(RadioGroup_ForceClass.Selected()),
        .skill = static_cast<Skill>(ComboBox_BotSkill.Selected()),
        .dedicated = CheckBox_DedServer.Checked(),
        .fully_loaded = CheckBox_FullyLoaded.Checked(),
        .use_key = CheckBox_UseKey.Checked(),
        .no_map_voting = CheckBox_NoMapVoting.Checked(),
        .ctf_base_respawn = CheckBox_CTFBaseRespawn.Checked(),
        .frag_limit = Edit_FragLimit.Text(),
        .capture_limit = Edit_CaptureLimit.Text(),
        .time_limit = Edit_TimeLimit.Text(),
        .client_limit = Edit_ClientLimit.Text(),
        .dm_flags = Edit_DMFlags.Text(),
        .map = Edit_Map.Text(),
        .bots = ListBox_Bots.Content().lines,
    };
}

}  // namespace launcher
