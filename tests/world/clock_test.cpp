/*
 * Starts a room with a func_clock, the display that it writes to and a bell that it rings, then
 * steps frames and reads the display back. Ten frames are one second of the clock. StartWith
 * builds the room, and Shown turns the frames of the characters into text.
 */
#include "tests/world/world_test.h"

namespace {

class Clocks : public WorldTest {
protected:
    // With a display of so many characters.
    void StartWith(Entity clock, size_t characters = 8) {
        Room room = Room().Add(clock.Key("target", "display").Key("pathtarget", "bell")).Add(Bell());
        room.Add(Entity("target_string").Key("targetname", "display").Key("team", "digits"));
        for (size_t position = 1; position <= characters; position++) {
            // The count is the character's place in the text, from one, and the team ties it to
            // the target_string.
            room.Add(Entity("target_character").Box({}, {8, 8, 8}).Key("team", "digits").Key("count", position));
        }
        Start(SinglePlayer(), room);
    }

    static std::string Shown() {
        std::string text;
        for (const edict_t* character : FindAll("target_character")) {
            // The frame is an index into this text: 0 to 9 are the digits, 10 is the dash, 11 the
            // colon and 12 the blank.
            text += "0123456789-: "[character->s.frame];
        }
        return text;
    }
};

// Of the flags, 1 counts up, 2 counts down, 4 waits to be used and 8 is multi-use.
Entity Clock(int spawnflags, int count) {
    return Entity("func_clock").Key("spawnflags", spawnflags).Key("count", count);
}

TEST_F(Clocks, ShowTheTimeInTheirStyle) {
    const struct {
        int style, count;
        std::string_view first, second;
    } cases[] = {
        {0, 10, "10      ", " 9      "},
        {1, 10, " 0:10   ", " 0:09   "},
        {2, 3600, " 1:00:00", " 0:59:59"},
        // Where the first field is wider, the blanks of the others stay where they are.
        {1, 6000, "100: 0", "99:59 "},
        {1, 6005, "100: 5", "100: 4"},
        {2, 360065, "100: 1: 5", "100: 1: 4"},
    };
    for (const auto& c : cases) {
        // The display is as wide as the expected text. 6005 seconds are 100 minutes and 5 seconds,
        // which take six characters as "100: 5"; 360065 are 100 hours, 1 minute and 5 seconds and
        // take nine.
        StartWith(Clock(2, c.count).Key("style", c.style), c.first.size());
        Frames(8);
        EXPECT_EQ(Shown(), c.first);
        Frames(10);
        EXPECT_EQ(Shown(), c.second);
    }

    StartWith(Entity("func_clock"));
    Frames(8);
    // With no flags it shows the time of day, so only the form can be checked. Seconds may reach
    // 60 in a leap second.
    EXPECT_THAT(Shown(), testing::MatchesRegex("[ 12][0-9]:[0-5][0-9]:[0-6][0-9]"));
}

TEST_F(Clocks, LeaveTheCharactersPastTheirTextBlank) {
    Room room =
        Room().Add(Entity("target_string").Key("targetname", "display").Key("team", "digits").Key("message", "1:2x"));
    for (int position = 1; position <= 8; position++) {
        room.Add(Entity("target_character").Box({}, {8, 8, 8}).Key("team", "digits").Key("count", position));
    }
    Start(SinglePlayer(), room);
    Use(Named("display"));
    // The x has no frame of its own and shows as a blank, as do the four places past the text.
    EXPECT_EQ(Shown(), "1:2     ");
}

TEST_F(Clocks, FireWhenTheyRunOutAndStartOverOnlyIfTheyAreMultiUse) {
    for (const int multi_use : {0, 8}) {
        StartWith(Clock(2 | 4 | multi_use, 3));
        edict_t* player = Join();
        Forget();
        Use(The("func_clock"), player);
        // Three seconds counted down from the use.
        EXPECT_EQ(FramesUntil([&] { return Rings() == 1; }), 30);
        EXPECT_THAT(CenterTextsTo(player), IsEmpty());
        Frames(50);
        EXPECT_EQ(Rings(), 1);
        Use(The("func_clock"), player);
        Frames(50);
        EXPECT_EQ(Rings(), multi_use ? 2 : 1);
    }
}

TEST_F(Clocks, HaveRoomForALongerTextAfterALoad) {
    StartWith(Clock(1, 0));
    // Ends on the last text of two characters, so that the first one with three is written after
    // the load.
    Frames(8 + 990);
    EXPECT_EQ(Shown(), "99      ");
    Console("save clock");
    Console("load clock");
    Frames(10);
    EXPECT_EQ(Shown(), "100     ");
}

}  // namespace
