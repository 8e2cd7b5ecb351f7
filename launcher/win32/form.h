/*
 * Declares the window that joins the controls to the launcher's logic. The control members are
 * thin handles that the Add methods fill in once, during construction, and that the handlers read
 * and write afterwards.
 */
#pragma once

#include <vector>

#include "launcher/bot_lists.h"
#include "launcher/choices.h"
#include "launcher/win32/controls.h"
#include "launcher/win32/shell_desktop.h"
#include "launcher/win32/window.h"

namespace launcher {

// The launcher's one window.
class TForm1 : public Window {
public:
    TForm1();

private:
    void AddModeAndClass();
    void AddOptions();
    void AddBots();
    void AddMap();
    void AddDMFlags();
    void AddLimits();
    void AddLaunchButtons();

    // Must run after all the Add methods, since it writes to the controls they make.
    void Initialize();
    void AddBot();
    void RemoveBot();
    void CheckMapname() const;
    void CalculateDMFlags() const;
    void LaunchDYX();
    void PlayStory();

    // Takes the BotLists method to apply, so that adding and removing share the copying to and
    // from the controls.
    void ChangeBots(void (BotLists::*change)());
    Choices ReadChoices() const;

    ShellDesktop desktop_;

    RadioGroup RadioGroup_GameMode;
    RadioGroup RadioGroup_ForceClass;

    CheckBox CheckBox_DedServer;
    CheckBox CheckBox_FullyLoaded;
    CheckBox CheckBox_UseKey;
    CheckBox CheckBox_NoMapVoting;
    CheckBox CheckBox_CTFBaseRespawn;

    ListControl ComboBox_AddBot;
    ListControl ListBox_Bots;
    ListControl ComboBox_BotSkill;

    TextControl Edit_Map;
    TextControl Label_MapTitle;

    // The index of a box is the number of its bit in the sum.
    std::vector<CheckBox> CheckBoxes_DMFlags;
    TextControl Edit_DMFlags;

    TextControl Edit_FragLimit;
    TextControl Edit_CaptureLimit;
    TextControl Edit_TimeLimit;
    TextControl Edit_ClientLimit;

    TextControl Button1;  // remove bot
    TextControl Button2;  // add bot
    TextControl Button3;  // launch
    TextControl Button4;  // story
};

}  // namespace launcher
