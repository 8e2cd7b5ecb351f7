/*
 * Drives the menus with the commands a client would send and checks them by the text that reaches
 * him. A test starts a game mode, connects or joins a player, sends keys through Press, and then
 * compares Screen, or the cursor's line alone, with the expected layout. What a choice did is read
 * from the player's own state, such as his class, team looks or solidity. Once a menu is gone,
 * Screen gives the mode's status bar instead, which is how closing is detected.
 */
#include "player/menu.h"

#include "core/g_statusbar.h"
#include "generations/g_dyxclass.h"
#include "tests/player/player_test.h"

namespace {

class Menus : public PlayerTest {
protected:
    // The text of the line with the cursor.
    std::string Cursor(const edict_t* player) const {
        // A carriage return marks the chosen line, so "\rDivar      0" inside quotes yields "Divar
        // 0". With no mark, npos + 1 wraps to 0 and the result is the text before the first quote,
        // not an empty string.
        const std::string screen = Screen(player);
        const size_t start = screen.find('\r') + 1;
        return screen.substr(start, screen.find('"', start) - start);
    }
};

TEST_F(Menus, TheGateShowsTheJoinMenuAndHoldsALonePlayerStill) {
    Start(SinglePlayer().Set("skill", 1));
    edict_t* player = Connect();
    EXPECT_EQ(Screen(player),
              "xv 32 yv 8 picn inventory xv 202 yv 12 string2 \"Menu\" xv 0 yv 24 cstring2 \"DYX\nSingle Player\" "
              "xv 50 yv 40 string2 \" \" "
              "xv 50 yv 48 string2 \"\rDivar      0\" "
              "xv 50 yv 56 string2 \" Zodiz      0\" "
              "xv 50 yv 64 string2 \" Axe        0\" "
              "xv 50 yv 72 string2 \" Sgt. Dovev 0\" "
              "xv 50 yv 80 string2 \" Random     \" "
              "xv 50 yv 88 string2 \" \" "
              "xv 50 yv 96 string2 \" ChaseCam\" "
              "xv 50 yv 104 string2 \" Skill Level   Joe Ruvokr\" "
              "xv 50 yv 112 string2 \" \" "
              "xv 50 yv 120 string2 \" Use [ and ] to move cursor\" "
              "xv 50 yv 128 string2 \" ENTER to select,TAB To close\" "
              "xv 50 yv 136 string2 \" \" "
              "xv 50 yv 144 string2 \"        Version 1.2\" ");

    // The forward input stays on through the twelve frames that the three keys take, so an
    // unchanged origin shows that the open menu holds him.
    const vec3_t start = player->s.origin;
    Input(player, {.forward = 400});
    // From Divar, the first selectable line, invprev wraps past the hints at the bottom to Skill
    // Level. Each invuse there changes the skill and leaves the menu open.
    Press(player, {"invprev", "invuse", "invuse"});
    EXPECT_EQ(Cursor(player), "Skill Level   Hask Machine");
    EXPECT_EQ(player->s.origin, start);
    EXPECT_TRUE(player->flags & ENTFLAG_NOTARGET);

    // Wraps forward again: Skill Level, Divar, Zodiz.
    Press(player, {"invnext", "invnext", "invuse"});
    EXPECT_EQ(TextTo(player), "Player1 became Zodiz.\n");
    EXPECT_EQ(Screen(player), single_statusbar);
}

TEST_F(Menus, AClassChosenByCommandClearsTheMenuAway) {
    Start(Coop());
    edict_t* player = Connect();
    Command(player, "class axe");
    EXPECT_EQ(Screen(player), single_statusbar);
}

TEST_F(Menus, CaptureTheFlagAsksForTheClassAndThenForTheTeam) {
    Start(CaptureTheFlag());
    // This first player accounts for the 1 beside Divar and beside the red team, and makes blue
    // the outnumbered side.
    JoinAt({0, 0, 24}, CLASS_BRIK, CTF_TEAM1);
    edict_t* player = Connect();
    EXPECT_THAT(Screen(player), HasSubstr("DYX\nCapture the Flag"));
    EXPECT_EQ(Cursor(player), "Divar      1");

    Press(player, {"invuse"});
    EXPECT_EQ(Cursor(player), "Join Outnumbered Team");
    EXPECT_THAT(Screen(player), HasSubstr(" Join Red Team    1\""));
    // Choosing a class alone doesn't put him into the world; he turns solid after the team is
    // chosen too.
    EXPECT_EQ(player->solid, SOLID_NOT);

    Press(player, {"invuse"});
    EXPECT_EQ(LooksOf(player), "Player2\\ulk1/ctf_b");
    EXPECT_EQ(player->solid, SOLID_BBOX);
    EXPECT_EQ(Screen(player), ctf_statusbar);
}

TEST_F(Menus, OfferNoClassButTheForcedOne) {
    Start(RedVersusBlue().With("dyxflags", DYXFLAG_FORCE_DIVAR | DYXFLAG_FORCE_ZODIZ));
    EXPECT_THAT(Screen(Connect()),
                testing::AllOf(HasSubstr("Divar"), Not(HasSubstr("Zodiz")), Not(HasSubstr("Random"))));

    Start(Deathmatch().With("dyxflags", DYXFLAG_FORCE_ZODIZ));
    edict_t* player = Connect();
    Press(player, {"dyxmenu"});
    // With no class line on offer, the cursor starts on the first line that can be chosen.
    EXPECT_EQ(Cursor(player), "ChaseCam");
    EXPECT_THAT(Screen(player), Not(HasSubstr("Zodiz")));
}

TEST_F(Menus, BackingOutOfAClassTakesTheWishForItBack) {
    Start(Deathmatch());
    edict_t* player = Join(CLASS_ZV);
    // The menu opens on Divar, so invuse asks for CLASS_BRIK as the next class while he still
    // plays CLASS_ZV.
    Press(player, {"dyxmenu", "invuse"});
    EXPECT_EQ(player->client->resp.player_next_class, CLASS_BRIK);
    Press(player, {"dyxmenu", "putaway"});
    EXPECT_EQ(player->client->resp.player_next_class, CLASS_ZV);
    EXPECT_EQ(Screen(player), dm_statusbar);
}

TEST_F(Menus, AClassChosenAfterBackingOutOfRandomIsTheOneAnnounced) {
    Start(Deathmatch());
    edict_t* player = Connect();
    // Four steps lead from Divar to Random, and putaway there leaves random_class set. The later
    // choice must clear it, or the announcement would not match the class picked.
    Press(player, {"invnext", "invnext", "invnext", "invnext", "putaway"});
    EXPECT_TRUE(player->client->random_class);
    Press(player, {"dyxmenu", "invuse"});
    EXPECT_THAT(TextTo(player), testing::EndsWith("Player1 became Divar.\n"));
    EXPECT_EQ(ClassOf(player), CLASS_BRIK);
    EXPECT_FALSE(player->client->random_class);
}

TEST_F(Menus, AreDrawnAtMostEveryThreeFrames) {
    Start(Deathmatch());
    edict_t* player = Connect();
    Press(player, {"invnext"});
    // Sent with no frame after the last key, so the cursor moves to Axe undrawn and the screen
    // still shows Zodiz. The next key moves on from Axe, hence Sgt. Dovev.
    Command(player, "invnext");
    EXPECT_EQ(Cursor(player), "Zodiz      0");
    Press(player, {"invnext"});
    EXPECT_EQ(Cursor(player), "Sgt. Dovev 0");
}

TEST_F(Menus, ALongOneHasPagesAndUncoversTheOneBelowIt) {
    Start(Deathmatch());
    edict_t* player = Connect();
    arena_link_t* menu = CreateGenMenu("Long");
    for (int line = 1; line <= 20; line++) {
        AddMenuItem(
            menu, "Line ", nullptr, line, [](auto...) { return MENU_CLOSE; }, 4);
    }
    FinishMenu(player, menu);

    Press(player, {"invprev", "invprev"});
    EXPECT_THAT(Screen(player),
                testing::EndsWith("\"Long\" xv 50 yv 32 string2 \"(More)\" "
                                  "xv 50 yv 40 string2 \"\rLine 19\" xv 50 yv 48 string2 \" Line 20\" "));
    Press(player, {"invprev"});
    EXPECT_THAT(Screen(player), HasSubstr("\"Long\" xv 50 yv 40 string2 \" Line 1\" "));
    EXPECT_THAT(Screen(player), testing::EndsWith("yv 176 string2 \"\rLine 18\" xv 50 yv 184 string2 \"(More)\" "));

    Press(player, {"invuse"});
    EXPECT_EQ(Cursor(player), "Divar      0");
}

TEST_F(Menus, OneWithNothingToChooseStaysOpen) {
    Start(Deathmatch());
    edict_t* player = Connect();
    arena_link_t* menu = CreateGenMenu("Notice");
    // Without a callback a line can't be chosen, so invuse has nothing to run and the menu remains
    // on screen.
    AddMenuItem(menu, "Read", nullptr, MENU_NO_VALUE, nullptr, 1);
    AddMenuItem(menu, "me", nullptr, MENU_NO_VALUE, nullptr, 1);
    FinishMenu(player, menu);
    Press(player, {"invnext", "invprev", "invuse", "invdrop"});
    EXPECT_EQ(Cursor(player), "me");
}

}  // namespace
