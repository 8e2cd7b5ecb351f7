/*
 * Checks the text helpers, the file writer, the angle functions and the info strings, mostly at
 * the edge of a buffer or a range. Plain tests call the functions directly; the info string tests
 * start a game first, because complaints about bad keys and values go to the console.
 */
#include <cstring>
#include <string>
#include <vector>

#include "core/g_files.h"
#include "core/q_info.h"
#include "core/q_math.h"
#include "tests/support/game_test.h"

namespace {

std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    const char* cursor = text.c_str();
    // The cursor becomes null once the text is used up. The token cannot signal the end, because a
    // quoted empty string is a valid token.
    for (auto token = COM_Parse(&cursor); cursor; token = COM_Parse(&cursor)) {
        tokens.emplace_back(token.view());
    }
    return tokens;
}

TEST(Text, SplitsIntoWordsAndQuotedStrings) {
    using List = std::vector<std::string>;
    EXPECT_EQ(Tokens("  // note\n{ \"a b\" x"), (List{"{", "a b", "x"}));
    EXPECT_EQ(Tokens("/a \xe9t\xe9 \"\" \"open"), (List{"/a", "\xe9t\xe9", "", "open"}));
    // A bare word of 127 characters is the longest that fits, and a longer one comes back empty. A
    // quoted string is cut to 127 instead, and its remainder is skipped up to the closing quote.
    EXPECT_EQ(Tokens(std::string(127, 'w') + " " + std::string(128, 'w')), (List{std::string(127, 'w'), ""}));
    EXPECT_EQ(Tokens('"' + std::string(200, 'q') + "\" next"), (List{std::string(127, 'q'), "next"}));

    // Reading on past the end is harmless.
    const char* ended = nullptr;
    EXPECT_EQ(COM_Parse(&ended).view(), "");
    EXPECT_EQ(ended, nullptr);
}

TEST(Text, IsCutToItsBuffer) {
    char small[8];
    Com_sprintf(small, sizeof small, "%s", "twenty characters ...");
    EXPECT_STREQ(small, "twenty ");
    char name[16] = "abc";
    // The buffer is both target and argument, so the text must be formatted elsewhere before it is
    // copied in.
    Com_sprintf(name, sizeof name, "[%s]%s", name, name);
    EXPECT_STREQ(name, "[abc]abc");
    EXPECT_EQ(va("%2000d", 1).size(), 1023u);

    // Seven characters fit beside the terminator. A refused TryAppend changes nothing, so efg
    // still fits after both failures, while Append on the full text adds nothing.
    text_t<8> text("abcd");
    EXPECT_FALSE(text.TryAppend("efgh"));
    EXPECT_FALSE(text.TryAppend("ef", 5));
    EXPECT_TRUE(text.TryAppend("efg"));
    text.Append("more");
    EXPECT_STREQ(text.c_str(), "abcdefg");
}

TEST(Text, NumbersSaturate) {
    EXPECT_EQ(ParseInt(" -12.9x"), -12);
    EXPECT_EQ(ParseInt("x1"), 0);
    EXPECT_EQ(ParseInt("99999999999999999999"), INT32_MAX);
    // Coordinates are cut toward zero, and one that is not a number prints as 0.
    EXPECT_STREQ(vtos({1.9f, -1.9f, NAN}).c_str(), "(1 -1 0)");
}

TEST(Text, MapNamesCannotLeaveTheCommandOrTheFolder) {
    for (const char* name : {"dyxdm1", "*unit2$start", "intro.cin+base1", "mine/deep"}) {
        EXPECT_TRUE(IsSafeMapName(name)) << name;
    }
    // Semicolons, quotes and line breaks could end the console command that carries the name; the
    // others climb out of the folder or start at its root, even behind a leading star.
    for (const char* name : {"", "a;quit", "a\"b", "a\nquit", "../a", "a/../b", "/etc/a", "*/etc/a", "\\a"}) {
        EXPECT_FALSE(IsSafeMapName(name)) << name;
    }
    EXPECT_FALSE(IsSafeMapName(std::string(64, 'a')));
}

TEST(Files, AreReplacedOnlyWhenAllOfTheNewOneIsWritten) {
    const TemporaryFolder folder;
    WriteFile("list.cfg", "old");
    {
        // Leaving the scope without Commit must discard the new file and keep the old one.
        file_writer_t abandoned("list.cfg");
        abandoned.WriteText("half");
    }
    EXPECT_EQ(FileContents("list.cfg"), "old");
    EXPECT_FALSE(FileExists("list.cfg.new"));

    file_writer_t finished("list.cfg");
    finished.WriteText("new");
    EXPECT_TRUE(finished.Commit());
    EXPECT_EQ(FileContents("list.cfg"), "new");
    EXPECT_FALSE(FileExists("list.cfg.new"));
}

TEST(Angles, AreWholeDegreesOfADirection) {
    EXPECT_EQ(anglemod(-90), 270);
    EXPECT_EQ(anglemod(720), 0);
    // Straight along the y axis the result is -90, while slanted directions are brought into the
    // range from 0 to 360, as the next check shows.
    EXPECT_EQ(vectoyaw({0, -5, 0}), -90);
    EXPECT_EQ(vectoyaw({1, -1, 0}), 315);
    EXPECT_EQ(vectoangles({0, -5, 0}), (vec3_t{0, 270, 0}));
    // Looking down by 45 degrees gives a pitch of -45, raised to 315 and then negated.
    EXPECT_EQ(vectoangles({-3, 0, -3}), (vec3_t{-315, 180, 0}));
    EXPECT_EQ(vectoangles({0, 0, -1}), (vec3_t{-270, 0, 0}));
    EXPECT_TRUE(Near(AngleVectors({0, 90, 0}).right, {1, 0, 0}, 1e-6f));
}

class InfoStrings : public GameTest {};

TEST_F(InfoStrings, AreEditedOrLeftWhole) {
    const std::string before = R"(\name\bob\hand\2)";
    // A changed key moves to the end, and an empty value removes it. Keys keep their case, so Hand
    // is added beside hand. High bytes lose their top bit: \xe1 becomes a, while \x01 and \xdc,
    // which turns into a backslash, are dropped, leaving az. Rows without a complaint expect a
    // silent console.
    const struct {
        std::string key, value, after, complaint;
    } cases[] = {
        {"name", "al", R"(\hand\2\name\al)"},
        {"name", "", R"(\hand\2)"},
        {"Hand", "a;b", before + R"(\Hand\a;b)"},
        {"x", "\xe1\x01z\xdc", before + R"(\x\az)"},
        {"a;b", "c", before, "Can't use keys or values with a semicolon\n"},
        {"name", "a\\b", before, "Can't use keys or values with a \\\n"},
        {"name", "\"", before, "Can't use keys or values with a \"\n"},
        {"name", std::string(64, 'n'), before, "Keys and values must be < 64 characters.\n"},
    };
    Start(Deathmatch());
    for (const auto& c : cases) {
        Forget();
        char info[MAX_INFO_STRING];
        CopyText(info, before);
        Info_SetValueForKey(info, c.key, c.value);
        EXPECT_EQ(info, c.after);
        EXPECT_EQ(ConsoleText(), c.complaint);
    }
    EXPECT_EQ(Info_ValueForKey(before, "hand").view(), "2");
    EXPECT_EQ(Info_ValueForKey(before, "bob").view(), "");
    // A string cut short may end with a key whose value is lost.
    EXPECT_EQ(Info_ValueForKey(R"(\name\bob\hand)", "hand").view(), "");
}

TEST_F(InfoStrings, NeverOutgrowTheirBuffer) {
    Start(Deathmatch());
    char info[MAX_INFO_STRING];
    // The string starts at 9 + 501 = 510 characters. The value 22 makes it 511, the most that
    // fits, and 333 would need 512. That edit must be refused before the old value is removed.
    CopyText(info, "\\a\\1\\pad\\" + std::string(501, 'p'));
    Info_SetValueForKey(info, "a", "22");
    EXPECT_EQ(std::strlen(info), 511u);

    Forget();
    Info_SetValueForKey(info, "a", "333");
    EXPECT_EQ(ConsoleText(), "Info string length exceeded\n");
    EXPECT_EQ(Info_ValueForKey(info, "a").view(), "22");
}

}  // namespace
