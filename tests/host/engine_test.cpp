/*
 * Drives the host engine through console text and through the import table that it hands to a game
 * module, then compares three records: the printed output, the module calls noted in calls, and
 * the engine's own state. The tests play the module's part themselves, either by calling import
 * directly or by setting on_frame, which runs inside each module frame. Start gives a fresh engine
 * with the map "room" running and an empty call list. Console clears the output and the call list
 * before it runs its text, so each expectation covers one piece of console text.
 */
#include <gmock/gmock.h>

#include "tests/host/host_test.h"

namespace {

using host::Status;
using testing::HasSubstr;
using testing::Not;

using Engine = HostTest;

// Five frames are asked for but one is noted, and no Init or Spawn follows from "map room", so the
// error ends the rest of the console text too. Resetting the engine before the last check proves
// that its destruction adds no second Shutdown.
TEST_F(Engine, AFatalErrorLeavesTheModuleForGood) {
    Start();
    on_frame = [&] {
        import.TagMalloc(100, MEMTAG_LEVEL);
        import.error("out of %s", "luck");
    };
    Console("frames 5; map room");
    EXPECT_EQ(engine->GetStatus(), Status::FATAL);
    EXPECT_EQ(engine->FailureText(), "out of luck");
    engine.reset();
    EXPECT_EQ(calls, "Frame;Shutdown;");
}

TEST_F(Engine, WhatWouldCrashARealEngineIsAViolation) {
    // One character over the limit: the full string of 1400 fails, and the same buffer read from
    // its second character has 1399 and passes.
    const std::string long_layout(1400, 'x');
    const auto send_layout = [&](const char* text) {
        import.WriteByte(SVCMSG_LAYOUT);
        import.WriteString(text);
        import.unicast(Ent(1), true);
    };
    // An empty text marks a deed that must succeed. The other texts are the exact failure, so a
    // row also pins which check caught it.
    const struct {
        std::function<void()> deed;
        const char* text;
    } cases[] = {
        {[&] { import.cprintf(Ent(2), PRINTLVL_HIGH, "x"); }, "cprintf to entity 2, which has no connection"},
        {[&] { import.centerprintf(Ent(0), "x"); }, "centerprintf to entity 0, which has no connection"},
        {[&] { import.unicast(Ent(9), true); }, "unicast to entity 9, which has no connection"},
        {[&] { import.WriteByte(3); }, "message 3 was begun and not sent"},
        {[&] { import.configstring(-1, "x"); }, "configstring index -1 is out of range"},
        {[&] { import.configstring(1568, "x"); }, "configstring index 1568 is out of range"},
        {[&] { send_layout(long_layout.c_str()); }, "layout of 1400 characters"},
        {[&] { send_layout(long_layout.c_str() + 1); }, ""},
        {[&] {
             import.trace({}, nullptr, nullptr, {NAN, 0, 0}, Ent(1), TRACEMASK_SHOT);
         },
         "trace with a number that is not finite, ignoring entity 1"},
        {[&] {
             // AddBox links the entity as its last step, and that link is what meets the infinite
             // origin.
             AddBox(5, {0, INFINITY, 0}, {});
         },
         "link of entity 5 with a number that is not finite"},
        {[&] { import.linkentity(nullptr); }, "linkentity without an entity"},
    };
    for (const auto& row : cases) {
        // A violation stays with its engine, so each row needs a new one, with client 1 connected
        // again.
        Start();
        engine->Connect(1, "");
        engine->Call(row.deed);
        EXPECT_EQ(engine->FailureText(), row.text);
        EXPECT_EQ(engine->GetStatus(), *row.text ? Status::VIOLATION : Status::OK);
    }
}

TEST_F(Engine, IndicesAreSteadyAndSkipThePlayerMark) {
    Start();
    EXPECT_EQ(import.modelindex(nullptr), 0);
    EXPECT_EQ(import.soundindex("a.wav"), 1);
    for (int pass = 0; pass < 2; ++pass) {
        for (int n = 2; n < 300; ++n) {
            // Numbering of new models starts at 2 here, and 255 is left out because that index
            // stands for the player's own model. So "254" gets 254, "255" gets 256 and "299" gets
            // 300.
            ASSERT_EQ(import.modelindex(std::to_string(n).c_str()), n < 255 ? n : n + 1);
        }
        // The second pass must give the same numbers after a level change.
        engine->ChangeLevel("room");
    }
}

TEST_F(Engine, MemoryIsZeroedAndFreedByTag) {
    Start();
    // The last of the 100 bytes is read, so zeroing that stops short would show.
    EXPECT_EQ(static_cast<char*>(import.TagMalloc(100, MEMTAG_GAME))[99], 0);
    import.TagMalloc(20, MEMTAG_LEVEL);
    import.TagFree(import.TagMalloc(3, MEMTAG_LEVEL));
    // The block of 3 bytes has been freed singly, which leaves the 20.
    EXPECT_EQ(engine->memory.Bytes(MEMTAG_LEVEL), 20u);
    import.FreeTags(MEMTAG_LEVEL);
    // Freeing the level tag must not touch the block with the game tag.
    EXPECT_EQ(engine->memory.Blocks(), 1u);
    EXPECT_EQ(engine->memory.Bytes(MEMTAG_GAME), 100u);
}

// The module's Init registers skill as latched and dedicated as read-only, so both can be set
// freely before the first map and are restricted afterwards.
TEST_F(Engine, LatchedVariablesWaitForANewGame) {
    engine->ProvideMap("a", "");
    Console("set skill 2; set dedicated 1; map a");
    // The default "1" does not replace the value 2 that was set before the module asked for the
    // variable.
    const cvar_t* skill = import.cvar("skill", "1", CVARFLAG_NONE);
    EXPECT_EQ(skill->value, 2);
    EXPECT_EQ(Console("set dedicated 0; set skill 3; gamemap a"),
              "dedicated is read-only\nskill will change with the next \"map\"\n");
    // gamemap changes the level within the same game, so the value 3 goes on waiting. Only "map"
    // starts a new game and applies it.
    EXPECT_EQ(skill->value, 2);
    Console("map a");
    EXPECT_STREQ(skill->string, "3");

    import.cvar_set("skill", "0");
    import.cvar_forceset("skill", "1.5");
    Console("map a");
    // The forced 1.5 also discards the 0 that was waiting, or this new game would have brought it
    // in. The pointer from the first game is still the one to read.
    EXPECT_EQ(skill->value, 1.5f);
}

TEST_F(Engine, ClientsFollowALevelChangeThatTheModuleAsksFor) {
    Start();
    WriteFile("dyx/maps/next.map", "");
    // The fake module refuses any userinfo that contains "banned", so only client 2 goes on to
    // Begin.
    EXPECT_EQ(Console(R"(connect 1 \name\banned; connect 2 \name\Ann Lee)"), "refused: Banned.\n");
    EXPECT_EQ(calls, R"(Connect 1\name\banned;Connect 2\name\Ann Lee;Begin 2;)");

    import.AddCommandString("menu_loadgame\ngamemap \"*next$gate\"\n");
    calls.clear();
    // RunFrames is used instead of Console because Console would empty the output, which is
    // checked below for having gained nothing.
    engine->RunFrames(2);
    // The queued text runs after the first frame. The new level then gets two frames of its own
    // before client 2 begins again, without a second Connect, and the last Think and Frame belong
    // to the second frame asked for.
    EXPECT_EQ(calls, "Think 2;Frame;Spawn next at 'gate';Frame;Frame;Begin 2;Think 2;Frame;");
    EXPECT_EQ(output.TextTo(0), "refused: Banned.\n");

    Console("map next; frames 1");
    // A new game drops the client: there is no Begin or Think. The three frames are the two that
    // follow a spawn and the one asked for.
    EXPECT_EQ(calls, "Shutdown;Init;Spawn next at '';Frame;Frame;Frame;");
    // The path leads to the same map that was just loaded, so the refusal comes from the ".." in
    // the name and not from a lack of the file.
    Console("gamemap ../maps/next");
    EXPECT_EQ(engine->FailureText(), "cannot read dyx/maps/../maps/next.map");
}

TEST_F(Engine, InputIsHeldAndLooksWhereItSaysWhateverTheGameAdds) {
    Start();
    Console("connect 1 x; frames 1");
    EXPECT_EQ(last_command.buttons, USERBUTTON_NONE);
    EXPECT_EQ(last_command.msec, 100);
    EXPECT_EQ(last_command.lightlevel, 255);

    // The game adds delta_angles to the angles of a command, so the engine must take them off
    // first. A yaw of 90 degrees is 16384, less 1000 gives 15384; a pitch of 45 is 8192.
    clients[0].ps.pmove.delta_angles[YAW] = 1000;
    records[1].s.event = EV_FOOTSTEP;
    // The numbers are forward, side, up, pitch and yaw. Two frames run, so the values checked come
    // from a command that repeats the input.
    Console("input 1 400 -200 10 45 90 attack use; frames 2");
    EXPECT_THAT(last_command.angles, testing::ElementsAre(8192, 15384, 0));
    EXPECT_EQ(std::tuple(last_command.forwardmove, last_command.sidemove, last_command.upmove),
              std::tuple(400, -200, 10));
    // The plus sign promotes the value to int, so a failure prints a number and not a character.
    EXPECT_EQ(+last_command.buttons, 0x83);
    // The fake module never clears events, so the engine must have done it after the frame.
    EXPECT_EQ(records[1].s.event, EV_NONE);
}

TEST_F(Engine, CommandsAreSplitOutsideQuotesAndComments) {
    Start();
    WriteFile("dyx/a.cfg", "// sv no; sv no\r\nsv say \"a; b\" c // no\r\n\r\nconnect 1 x;cmd 1 go  http://x \"y");
    EXPECT_EQ(Console("exec a.cfg; quit; sv no"), "");
    // The brackets hold the single arguments without quotes, and after them comes the raw argument
    // text with its quotes kept. Nothing follows quit.
    EXPECT_EQ(calls,
              "Server [sv][say][a; b][c]say \"a; b\" c;Connect 1x;Begin 1;Command 1 [go][http://x][y]http://x \"y;");
}

TEST_F(Engine, ABadLineIsAnsweredAndTheNextOneRuns) {
    EXPECT_EQ(Console("frames 1"), "frames: no map is running\n");
    Start();
    WriteFile("dyx/loop.cfg", "exec loop.cfg");
    engine->Connect(1, "");
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command \"dance\"; try \"help\"\n"},
        {"frames -1", "usage: frames N\n"},
        {"seed", "usage: seed N\n"},
        {"save ../x", "usage: save NAME\n"},
        {"connect 3 x", "connect: SLOT must be from 1 to 2\n"},
        {"connect 1 x", "refused: The slot is not free.\n"},
        {"cmd 2 kill", "cmd: slot 2 is not connected\n"},
        {"input 1 0 0 0 0 nan", "usage: input SLOT FORWARD SIDE UP PITCH YAW [attack] [use]\n"},
        {"stats 2", "slot 2 is empty\n"},
        {"exec none.cfg", "cannot read dyx/none.cfg\n"},
        {"exec loop.cfg", "commands are nested too deeply\n"},
    };
    // Each bad line is followed by a good one. The call list shows both that the good line ran and
    // that the bad one never reached the module.
    for (const auto& [line, answer] : cases) {
        EXPECT_EQ(Console(std::string(line) + "\nframes 1"), answer);
        EXPECT_EQ(calls, "Think 1;Frame;") << line;
    }
}

TEST_F(Engine, TheConsoleShowsEntitiesStatsAndEvents) {
    Start();
    engine->Connect(1, "");
    // Model index 255 is listed as "player" and has no name of its own.
    records[1].s.modelindex = 255;
    AddBox(4, {1, 2.5f, -3}, {4, 5, 6}).s.frame = 7;
    import.setmodel(Ent(4), "box.md2");
    // The row for entity 4 ends with frame 7, the origin, the mins and the maxs.
    EXPECT_EQ(Console("entities"),
              "entity 1 player 0 0 0 0 0 0 0 0 0 0 0\nentity 4 box.md2 2 7 1 2.5 -3 -4 -5 -6 4 5 6\n");

    clients[0].ps.stats[HUDSTAT_HEALTH] = 75;
    // The unnamed numbers at the end are the raw stats from index 0 on, so health appears again as
    // the second of them.
    EXPECT_THAT(Console("stats 1"), testing::StartsWith("stats 1 health=75 ammo=0 armor=0 frags=0 gun=- 0 75 0 0 "));

    on_frame = [&] {
        import.sound(Ent(4), SNDCHAN_VOICE, import.soundindex("ow.wav"), 1, 1, 0);
        import.WriteByte(259);
        import.WriteString("a\nb");
        import.WritePosition({1, 2, 3});
        import.multicast({4, 5, 6}, MULTICAST_PHS);
    };
    // Both frames make the same sound and message, but the second runs with events off and prints
    // nothing. A byte keeps the low eight bits, so 259 is shown as 3, and the line break in the
    // string is printed as an escape.
    EXPECT_EQ(Console("events 1; frames 1; events 0; frames 1"),
              "sound 4 2 ow.wav\nmessage phs (4 5 6): 3 \"a\\nb\" (1 2 3)\n");
}

TEST_F(Engine, ASaveBringsBackTheEngineOwnStateButNoPassword) {
    Start();
    // SpawnEntities sets the gravity to 800 each time, so finding 100 after the load proves that
    // saved variables are put back after the spawn.
    Console("gamemap room$gate; set sv_gravity 100; set password hush");
    import.cvar_forceset("skill", "3");
    for (int n = 0; n < 300; ++n) {
        import.modelindex(std::to_string(n).c_str());
    }
    import.soundindex("a b.wav");
    import.configstring(1312, "Ann\\\"male\"\n");
    import.SetAreaPortalState(7, true);
    Console("save one");
    EXPECT_EQ(calls, "WriteGame dyx/save/one/game.sav;WriteLevel dyx/save/one/level.sav;");
    EXPECT_THAT(FileContents("dyx/save/one/server.cfg"), Not(HasSubstr("hush")));

    // A new engine holds none of the saved state, so all that is found below came from the files.
    Start();
    Console("load one; frames 1");
    EXPECT_EQ(calls,
              "Shutdown;Init;ReadGame dyx/save/one/game.sav;Spawn room at 'gate';ReadLevel dyx/save/one/level.sav;"
              "Frame;");
    EXPECT_EQ(engine->cvars.String("skill"), "3");
    EXPECT_EQ(engine->cvars.String("sv_gravity"), "100");
    // Names "0" to "299" start at index 2 and skip 255, so "299" lands on 299 + 2 + 1 = 302.
    EXPECT_EQ(engine->models.Name(302), "299");
    EXPECT_EQ(engine->sounds.Name(1), "a b.wav");
    // The backslash, quotes and line break must survive being written to a text file and read
    // back.
    EXPECT_EQ(engine->Configstring(1312), "Ann\\\"male\"\n");
    EXPECT_TRUE(engine->PortalOpen(7));
    // ReadLevel marked slot 2 as in use, and the engine takes that for a connected player although
    // nobody called Connect. Otherwise this print would be a violation.
    EXPECT_TRUE(engine->Call([&] { import.centerprintf(Ent(2), "restored"); }));
    EXPECT_EQ(engine->Connect(2, ""), std::nullopt);

    const std::string whole = FileContents("dyx/save/one/server.cfg");
    // A file that lost its last three bytes must be refused as a whole, not loaded in part.
    WriteFile("dyx/save/one/server.cfg", whole.substr(0, whole.size() - 3));
    Console("load one");
    EXPECT_EQ(engine->FailureText(), "cannot read dyx/save/one/server.cfg");
}

}  // namespace
