// Plays the shipped story levels with nothing but a player's input.
#include "core/q_math.h"
#include "player/g_itemlist.h"
#include "tests/world/world_test.h"

namespace {

using testing::Contains;

// Holds the route through the first level as steps that build on each other: a step expects the
// player where the one before left him. Walking is in straight lines with no way around obstacles,
// so the points given must have a clear way between them.
class Story : public WorldTest {
protected:
    void Begin(const Mode& mode, const std::string& map) {
        InstallData();
        StartMap(mode, map);
        // The route is what is tested here, not the fights along it.
        for (edict_t* ent : EntitiesInUse()) {
            if (IsMonster(ent)) {
                G_FreeEdict(ent);
            }
        }
    }

    // Walks in a fixed direction until done holds. The input stays in force between frames, so it
    // is cleared at the end, or the player would walk on during whatever comes next.
    void WalkUntil(edict_t* player, float yaw, const std::function<bool()>& done) {
        Input(player, {.forward = 400, .pitch = 0, .yaw = yaw});
        FramesUntil(done, 100);
        Input(player, {});
    }

    void WalkTo(edict_t* player, float x, float y) {
        SCOPED_TRACE(testing::Message() << "on the way to " << x << ' ' << y);
        // Serves as condition and as steering: whenever it is asked whether the player has
        // arrived, it also turns him towards the point. Height is ignored, so a leg may lead up or
        // down.
        const auto steer = [&] {
            const vec3_t way = {x - player->s.origin.x, y - player->s.origin.y, 0};
            const float distance = VectorLength(way);
            // At full speed a player covers about 30 units a frame and could step across the 12
            // unit circle again and again; the last 80 units are therefore walked slowly.
            Input(player, {.forward = distance > 80 ? 400 : 100, .pitch = 0, .yaw = vectoyaw(way)});
            return distance < 12;
        };
        FramesUntil(steer, 100);
        Input(player, {});
    }

    bool WasTold(const edict_t* player, const std::string& text) const {
        // Value gives a plain bool and records no failure, so this can be asked every frame.
        // Contains compares whole messages, so the text must be complete.
        return testing::Value(CenterTextsTo(player), Contains(text));
    }

    void OpenTheGate(edict_t* player) {
        WalkUntil(player, 0, [&] { return WasTold(player, "This gate opens elsewhere."); });
        WalkTo(player, -256, 192);  // the shotgun
        WalkTo(player, -128, 320);
        WalkUntil(player, 90, [&] { return WasTold(player, "The gate opens."); });
        WalkTo(player, -64, 0);
        WalkTo(player, 128, 0);
    }

    void FindTheSecret(edict_t* player) {
        WalkTo(player, 400, -160);
        // The shots at the wall open the way that the walk below goes through; without them y
        // would not get below -330.
        Input(player, {.yaw = 270, .attack = true});
        Frames(5);
        WalkUntil(player, 270, [&] { return player->s.origin.y < -330; });
        EXPECT_EQ(level.found_secrets, 1);
        WalkTo(player, 400, -160);
    }

    void FetchTheKey(edict_t* player) {
        WalkTo(player, 400, 64);
        WalkTo(player, 400, 192);
        // WalkTo ends as soon as x and y fit, when the lift has yet to rise, so the ride has to be
        // waited for before stepping off.
        FramesUntilState(The("func_plat"), MOVESTATE_TOP);
        WalkTo(player, 400, 320);
        WalkTo(player, 688, 320);
        EXPECT_EQ(Inventory(player, FindItem("Blue Key")), 1);
    }

    void Leave(edict_t* player) {
        WalkTo(player, 640, 0);
        WalkTo(player, 860, 0);
        WalkUntil(player, 0, [&] { return MapName() == "dyx1"; });
    }
};

TEST_F(Story, APlayerOfAnyClassReachesTheSecondLevelWithWhatHeFound) {
    for (const player_class_t player_class : {CLASS_BRIK, CLASS_HASK, CLASS_ZW, CLASS_ZV}) {
        SCOPED_TRACE(player_class);
        Begin(SinglePlayer(), "dyx0");
        EXPECT_THAT(ConsoleText(), testing::Not(HasSubstr(" at (")));  // no notice about the map
        edict_t* player = Join(player_class);
        OpenTheGate(player);
        // Tried before the key is fetched, to show that the door is locked without it.
        WalkUntil(player, 0, [&] { return WasTold(player, "You need the Blue Key"); });
        FindTheSecret(player);
        FetchTheKey(player);

        std::vector<int> inventory(player->client->pers.inventory, player->client->pers.inventory + ITEM_COUNT);
        // The copy is taken before the level ends. The key stays behind, so it is removed from
        // what the player should still have in the second level.
        inventory[ItemIndex(FindItem("Blue Key"))] = 0;
        Leave(player);
        Frames(5);
        EXPECT_TRUE(Near(player->s.origin, {-384, 0, 24}, 1));
        EXPECT_THAT(inventory, testing::ElementsAreArray(player->client->pers.inventory, ITEM_COUNT));
        EXPECT_NE(ArmorIndex(player), ITEM_NONE);
    }
}

TEST_F(Story, OnePlayersKeyOpensTheWayForAllInCooperativePlay) {
    Begin(Coop(), "dyx0");
    edict_t* players[] = {Join(), Join(CLASS_HASK), Join(CLASS_ZW), Join(CLASS_BRIK)};
    OpenTheGate(players[0]);
    FetchTheKey(players[0]);
    WalkTo(players[0], 640, 0);
    WalkTo(players[0], 860, 0);
    // He steps aside to leave the way free and does not go on to the exit, since the change of
    // level would come before another player had tried the door.
    WalkTo(players[0], 860, 200);

    WalkTo(players[1], -64, 0);
    // This player has not fetched a key and can pass only because the first one did.
    Leave(players[1]);
    Frames(5);
    for (const edict_t* player : players) {
        EXPECT_GT(player->health, 0);
        // The second level starts at x -384, so all four have been brought along, wherever they
        // stood before.
        EXPECT_LT(player->s.origin.x, -300);
    }
}

TEST_F(Story, TheFerryCarriesAPlayerDryToTheEnd) {
    Begin(SinglePlayer(), "dyx1");
    edict_t* player = Join();
    const edict_t* ferry = The("func_train");
    WalkTo(player, -48, 0);
    // The ferry must be at the landing before he steps on, and he must be on it before it leaves.
    // The exact comparison works because a train stops precisely on its corner.
    FramesUntil([&] { return ferry->s.origin.x == 0; });
    WalkTo(player, 64, 0);
    FramesUntil([&] { return ferry->s.origin.x == 384; });
    WalkUntil(player, 0, [&] { return level.intermissiontime > 0; });
    // Any contact with what the ferry crosses would have cost health.
    EXPECT_EQ(player->health, 100);
    EXPECT_EQ(level.found_goals, 1);
    EXPECT_STREQ(level.changemap, "*dyx0");
}

}  // namespace
