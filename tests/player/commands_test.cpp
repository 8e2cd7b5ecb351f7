/*
 * Sends console commands to the game as a client would and checks what follows: printed replies,
 * the weapon in hand, inventory counts and the chat that others receive. Each test starts a game
 * in a chosen mode, lets clients in with Join, JoinAt or Connect, and then uses Command, adding
 * Frames where weapon changes or time limits need game time. Ten frames make one second. State
 * carries over between the commands of one game, so the order of rows and calls matters.
 */
#include "player/g_inventory.h"
#include "player/p_intermission.h"
#include "tests/player/player_test.h"

namespace {

class ClientCommands : public PlayerTest {
protected:
    // The weapon that he ends up with.
    std::string After(edict_t* player, const char* command) {
        // The three seconds after the command let the weapon change finish; read sooner, Held
        // could still name the old weapon.
        Command(player, command);
        Frames(30);
        return Held(player);
    }
};

TEST_F(ClientCommands, AnswerInTheirOwnWords) {
    Start(SinglePlayer());
    edict_t* player = Join();
    Frames(20);
    // The rows share one player and run in order. God and noclip are toggles, so a second call
    // reports OFF. The first invdrop meets a selected item that can't be dropped; invnextp then
    // leaves nothing selected, so invuse and the second invdrop find no item. The 20 frames above
    // are the 00:02 of playerlist. The last row is no command and comes out as chat.
    const std::pair<const char*, const char*> replies[] = {
        {"GOD", "godmode ON\n"},
        {"god", "godmode OFF\n"},
        {"notarget", "notarget ON\n"},
        {"noclip", "noclip ON\n"},
        {"noclip", "noclip OFF\n"},
        {"give spoon 3", "unknown item spoon\n"},
        {"give blaster", "non-pickup item\n"},
        {"use spoon", "unknown item: spoon\n"},
        {"use shells", "Item is not usable.\n"},
        {"use railgun", "Out of item: railgun\n"},
        {"drop blaster", "Item is not dropable.\n"},
        {"drop slugs", "Out of item: slugs\n"},
        {"drop tech", "unknown item: tech\n"},
        {"invdrop", "Item is not dropable.\n"},
        {"invnextp", ""},
        {"invuse", "No item to use.\n"},
        {"invdrop", "No item to drop.\n"},
        {"wave 2", "taunt\n"},
        {"wave -1", "point\n"},
        {"players", "  0 Player1\n\n1 players\n"},
        {"playerlist", "00:02    0   0 Player1\n"},
        {"say", ""},
        {"say \"hello there\"", "Player1: hello there\n"},
        {"say \"", "Player1: \n"},
        {"good game", "Player1: good game\n"},
    };
    for (const auto& [command, reply] : replies) {
        EXPECT_EQ(Command(player, command), reply) << command;
    }
    // Long chat is cut, not refused: the nine characters of the name prefix and 141 of the 300 x's
    // make 150, then the newline follows.
    EXPECT_EQ(Command(player, "say " + std::string(300, 'x')), "Player1: " + std::string(141, 'x') + "\n");
}

TEST_F(ClientCommands, CheatsNeedTheServersLeave) {
    for (const Mode& mode : {Coop(), Deathmatch()}) {
        Start(mode);
        edict_t* player = Join();
        for (const char* cheat : {"give all", "god", "notarget", "noclip"}) {
            EXPECT_EQ(Command(player, cheat), "You must run the server with '+set cheats 1' to enable this command.\n");
        }
    }
}

TEST_F(ClientCommands, GiveHandsOutTheThingsOfTheClass) {
    Start(SinglePlayer());
    edict_t* player = Join(CLASS_ZW);
    Command(player, "give shells");
    EXPECT_EQ(Inventory(player, ITEM_SHELLS), 35);
    // A number sets the count instead of adding to it: 35 shells become 7, not 42.
    Command(player, "give shells 7");
    EXPECT_EQ(Inventory(player, ITEM_SHELLS), 7);
    Command(player, "give health 5");
    EXPECT_EQ(player->health, 5);
    Command(player, "give Yellow Armor");
    EXPECT_EQ(Inventory(player, ITEM_ULK3_ARMOR_Y), 150);

    Command(player, "give all");
    EXPECT_EQ(player->health, 100);
    // The command keeps to the class: the discharger arrives, while the railgun and the saw stay
    // at 0. Red armor replaces yellow, so the 150 from above drops to 0.
    const std::pair<item_id_t, int> counts[] = {
        {ITEM_ULK3_DISCHARGER, 1}, {ITEM_RAILGUN, 0},        {ITEM_ULK2_SAW, 0},
        {ITEM_SHELLS, 100},        {ITEM_ULK3_ARMOR_R, 200}, {ITEM_ULK3_ARMOR_Y, 0},
        {ITEM_POWER_SHIELD, 0},    {ITEM_QUAD, 1},           {ITEM_KEY_PASS, 1},
    };
    for (const auto& [item, count] : counts) {
        EXPECT_EQ(Inventory(player, item), count) << itemlist[item].pickup_name;
    }
}

TEST_F(ClientCommands, TheWeaponKeysMeanEachClassesOwnWeapons) {
    const char* const keys[] = {"use Shotgun",          "use super shotgun",   "use Machinegun", "use Chaingun",
                                "use Grenade Launcher", "use Rocket Launcher", "use Blaster"};
    // Columns follow the order of keys and rows the class values, which start at 1, hence the
    // index player_class - 1 below. A new key needs a column in each row.
    const std::vector<std::string> weapons[] = {
        {"Walter P-38", "Machine Pistol 40", "Gatling Gun", "Gatling Guns", "FlameThrower", "Bazooka", "Knife"},
        {"Pistol", "Double Barreled Shotgun", "Mini Gun", "RL3000", "Plasma Rifle", "Goddamn Big Gun", "Chainsaw"},
        {"Boomstick", "Sawed-Off Shotgun", "Spiker", "Heavy Spiker", "Pineapple Launcher", "RPG", "Axe"},
        {"Shotgun", "Super Shotgun", "Machinegun", "Chaingun", "Grenade Launcher", "Rocket Launcher", "Blaster"},
    };
    for (const player_class_t player_class : CLASSES) {
        Start(Deathmatch().With("dyxflags", DYXFLAG_FULLY_LOADED));
        edict_t* player = Join(player_class);
        std::vector<std::string> taken;
        for (const char* key : keys) {
            taken.push_back(After(player, key));
        }
        EXPECT_EQ(taken, weapons[player_class - 1]);
    }
}

TEST_F(ClientCommands, AKeyWithSeveralWeaponsGoesRoundThem) {
    Start(Deathmatch().With("dyxflags", DYXFLAG_FULLY_LOADED));
    edict_t* zodiz = JoinAt({0, 0, 24}, CLASS_HASK);
    edict_t* divar = JoinAt({100, 0, 24}, CLASS_BRIK);
    Inventory(zodiz, ITEM_RAYGUN) = Inventory(divar, ITEM_RAYGUN) = 1;
    // Three weapons share this key, so the fourth press must come back to the first. The loops
    // below show the same with two weapons and three presses.
    for (const char* weapon : {"Commander Zink Raygun", "Chainsaw", "Fists", "Commander Zink Raygun"}) {
        EXPECT_EQ(After(zodiz, "use Blaster"), weapon);
    }
    for (const char* weapon : {"Double Barreled Shotgun", "Combat Shotgun", "Double Barreled Shotgun"}) {
        EXPECT_EQ(After(zodiz, "use Super Shotgun"), weapon);
    }
    for (const char* weapon : {"Knife", "Commander Zink Raygun", "Knife"}) {
        EXPECT_EQ(After(divar, "use Blaster"), weapon);
    }
}

TEST_F(ClientCommands, StepThroughWeaponsOrTheInventory) {
    Start(Deathmatch().With("dyxflags", DYXFLAG_FULLY_LOADED));
    edict_t* axe = JoinAt({0, 0, 24}, CLASS_ZW);
    EXPECT_EQ(After(axe, "weapnext"), "Discharger");
    // For this class invnext changes the weapon in hand. For dovev below, invprev moves
    // selected_item to the quad instead.
    EXPECT_EQ(After(axe, "invnext"), "Axe");
    EXPECT_EQ(After(axe, "weaplast"), "Discharger");
    EXPECT_EQ(After(axe, "weapprev"), "RPG");

    edict_t* dovev = JoinAt({100, 0, 24}, CLASS_ZV);
    Inventory(dovev, ITEM_QUAD) = 1;
    EXPECT_EQ(After(dovev, "invprev"), "Rocket Launcher");
    EXPECT_EQ(dovev->client->pers.selected_item, ITEM_QUAD);
    // This uses up the single quad, so the selection moves on to the blaster. From there invprevw
    // wraps back to the BFG10K, which the next invuse readies.
    Command(dovev, "invuse");
    EXPECT_EQ(dovev->client->pers.selected_item, ITEM_BLASTER);
    Command(dovev, "invprevw");
    EXPECT_EQ(After(dovev, "invuse"), "BFG10K");
}

TEST_F(ClientCommands, UsingAnItemUpMovesNothingButTheSelection) {
    Start(Deathmatch());
    edict_t* player = Join(CLASS_ZW);
    // The test gives him no such quad, so the selection points at an item he lacks, as after using
    // the last one. A newweapon other than null would mean that correcting the selection had also
    // begun a weapon change.
    player->client->pers.selected_item = ITEM_ULK3_QUAD;
    ValidateSelectedItem(player);
    EXPECT_EQ(player->client->pers.selected_item, ITEM_ULK3_AXE);
    EXPECT_EQ(player->client->newweapon, nullptr);
}

TEST_F(ClientCommands, KillNeedsFiveSecondsOfPlay) {
    Start(Deathmatch());
    edict_t* player = Join();
    edict_t* watcher = Connect("\\spectator\\1");
    // 48 frames are 4.8 seconds, just short of the limit; three more pass it. The watcher is a
    // spectator and gets no reply even then.
    Frames(48);
    EXPECT_EQ(Command(player, "kill"), "");
    Frames(3);
    EXPECT_EQ(Command(player, "kill"), "Player1 killed itself.\n");
    EXPECT_EQ(Command(watcher, "kill"), "");
}

TEST_F(ClientCommands, AFloodOfChatIsSilenced) {
    Start(Deathmatch());
    edict_t* player = Join();
    const auto lines_until_silenced = [&] {
        int lines = 0;
        // The cap of 20 ends the loop when no limit applies, so a result of 20 means that he was
        // not silenced.
        while (lines < 20 && Command(player, "say hi") == "Player1: hi\n") {
            lines++;
        }
        return lines;
    };
    EXPECT_EQ(lines_until_silenced(), 4);
    EXPECT_THAT(TextTo(player), HasSubstr("Flood protection:  You can't talk for 10 seconds.\n"));
    // 2.5 of the 10 seconds pass here; the 7.5 left are printed without the fraction, as 7.
    Frames(25);
    EXPECT_EQ(Command(player, "say hi"), "You can't talk for 7 more seconds\n");

    for (const auto& [allowed, lines] : {std::pair{1e9, 10}, {-50.0, 20}}) {
        // Twelve seconds outlast the silence left by the round before; otherwise the next count
        // would be 0.
        Frames(120);
        SetCvar("flood_msgs", allowed);
        EXPECT_EQ(lines_until_silenced(), lines);
    }
}

TEST_F(ClientCommands, TeamChatGoesBySkinOrModel) {
    for (const dmflags_t teams : {DMFLAG_SKIN_TEAMS, DMFLAG_MODEL_TEAMS}) {
        Start(Deathmatch().With("dmflags", teams));
        // Skin teams compare what follows the slash, model teams what precedes it. So male/red is
        // teamed with female/red under the first flag and with male/blue under the second.
        edict_t* speaker = Connect("\\skin\\male/red");
        edict_t* same_skin = Connect("\\skin\\female/red");
        edict_t* same_model = Connect("\\skin\\male/blue");
        Forget();
        Command(speaker, "steam go");
        EXPECT_EQ(TextTo(same_skin), teams == DMFLAG_SKIN_TEAMS ? "(Player1): go\n" : "");
        EXPECT_EQ(TextTo(same_model), teams == DMFLAG_MODEL_TEAMS ? "(Player1): go\n" : "");
    }
}

TEST_F(ClientCommands, ASkinWithoutAModelIsTheWholeTeamName) {
    // The speaker's skin has no slash, so cyborg is his team under both flags. A listener with
    // cyborg/oni counts as oni by skin but as cyborg by model.
    const struct {
        dmflags_t teams;
        const char* listener_skin;
        bool hears;
    } CASES[] = {
        {DMFLAG_SKIN_TEAMS, "cyborg", true},        {DMFLAG_SKIN_TEAMS, "male/cyborg", true},
        {DMFLAG_SKIN_TEAMS, "cyborg/oni", false},   {DMFLAG_MODEL_TEAMS, "cyborg/oni", true},
        {DMFLAG_MODEL_TEAMS, "male/cyborg", false},
    };
    for (const auto& row : CASES) {
        SCOPED_TRACE(row.listener_skin);
        Start(Deathmatch().With("dmflags", row.teams));
        edict_t* speaker = Connect("\\skin\\cyborg");
        edict_t* listener = Connect(std::string("\\skin\\") + row.listener_skin);
        Forget();
        Command(speaker, "say_team go");
        EXPECT_EQ(TextTo(listener), row.hears ? "(Player1): go\n" : "");
    }
}

TEST_F(ClientCommands, ChatIsAlsoShownOnTheConsoleOfADedicatedServer) {
    for (const bool dedicated : {false, true}) {
        Start(Deathmatch().Set("dedicated", dedicated));
        edict_t* player = Join();
        Forget();
        Command(player, "say hello");
        EXPECT_EQ(ConsoleText(), dedicated ? "Player1: hello\n" : "");
    }
}

TEST_F(ClientCommands, AnIntermissionAllowsOnlyTalk) {
    // The limit is in minutes, so the match ends after 0.6 seconds. Cheats are on because god
    // would otherwise print a refusal, and its silence during the intermission would go untested.
    Start(Deathmatch().Set("timelimit", 0.01).Set("cheats", 1));
    edict_t* player = Join();
    FramesUntil([] { return level.intermissiontime != 0; });
    EXPECT_EQ(Command(player, "say gg"), "Player1: gg\n");
    EXPECT_EQ(Command(player, "god") + Command(player, "gg") + Command(player, "class"), "");
}

TEST_F(ClientCommands, NoneUpsetsTheServerInAnyState) {
    const char* const words[] = {"players",  "say",      "say_team", "score",      "help",     "use",      "drop",
                                 "give",     "god",      "notarget", "inven",      "dyxmenu",  "invnext",  "invprev",
                                 "invnextw", "invprevp", "invuse",   "invdrop",    "weapprev", "weapnext", "weaplast",
                                 "kill",     "putaway",  "wave",     "playerlist", "buse",     "hook",     "unhook",
                                 "id",       "no",       "yes",      "chasecam",   "showorg",  "noclip",   "team",
                                 "class",    "\"\""};
    // These probe the edges of parsing: an unclosed quote, empty words, numbers at and beyond the
    // 32-bit range, printf directives that must stay plain text, and a very long word.
    const std::string arguments[] = {"",
                                     "\"",
                                     "\"\" \"\"",
                                     "-2147483648",
                                     "health 99999999999",
                                     "health -99999999999",
                                     "cells 2147483647",
                                     "cells",
                                     "all",
                                     "tech",
                                     "blue",
                                     "random",
                                     "%s%n",
                                     std::string(900, 'A')};
    enum state_t { AT_GATE, PLAYING, DEAD, GIBBED, WATCHING, IN_INTERMISSION, STATES };

    for (Mode mode : {SinglePlayer(), Coop(), Deathmatch(), CaptureTheFlag()}) {
        for (int state = 0; state < STATES; state++) {
            SCOPED_TRACE(state);
            // With flood protection on, the many say commands could silence the player and fail
            // the last check. The remainder alternates allow_inven between 0 and 1 from state to
            // state.
            Start(mode.Set("cheats", 1).Set("flood_msgs", 0).Set("allow_inven", state % 2));
            // Where this second player exists, the tested one isn't the first to join, so the last
            // check reads his name from pers.netname.
            if (game.maxclients > 1) {
                JoinAt({0, 0, 24}, CLASS_BRIK);
            }
            edict_t* player = state == AT_GATE    ? Connect()
                              : state == WATCHING ? Connect("\\spectator\\1")
                                                  : Join(CLASSES[state % 4]);
            if (state == DEAD || state == GIBBED) {
                Hurt(player, World(), state == DEAD ? 110 : 1000);
            } else if (state == IN_INTERMISSION) {
                edict_t* exit = G_Spawn();
                exit->map = "*room";
                BeginIntermission(exit);
            }

            for (const std::string word : words) {
                for (const std::string& argument : arguments) {
                    Command(player, word + " " + argument);
                }
                // Some effects of a command only show in later frames. ASSERT stops at the first
                // word that spoils the position or view, as later words would fail too.
                Frames(2);
                ASSERT_TRUE(IsFinite(player->s.origin) && IsFinite(player->client->ps.viewangles)) << word;
            }
            EXPECT_EQ(Command(player, "say still here"), std::string(player->client->pers.netname) + ": still here\n");
        }
    }
}

}  // namespace
