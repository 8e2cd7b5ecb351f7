/*
 * Follows a player's death from the fatal hit to what comes after it: message and score, gibs,
 * dying frames, corpse, dropped things and the dead player's view. Duel starts a game with a
 * victim and a killer and clears what was recorded so far; a test then slays the victim, runs
 * frames and compares the outcome, with Remains counting the gibs by model. Each Duel sets victim
 * and killer anew, so references taken before a second one no longer belong to the current pair.
 * Tests that need no killer start their own game.
 */
#include <map>

#include "player/g_items.h"
#include "tests/player/player_test.h"

namespace {

class PlayerDeath : public PlayerTest {
protected:
    // The order of joining gives the names the messages are checked for: the victim is Player1,
    // the killer Player2. The killer stands 280 units away along +y, at yaw 90 from the victim,
    // which the view tests count on. Forget comes last, so that joining leaves no texts or sounds
    // in the record.
    void Duel(const Mode& mode, player_class_t victim_class, const std::string& gender = "male") {
        Start(mode);
        victim = JoinAt({0, 0, 24}, victim_class);
        killer = JoinAt({0, 280, 24});
        Userinfo(victim, "\\gender\\" + gender);
        Frames(10);
        Forget();
    }

    // The last folder of each gib's model.
    std::map<std::string, int> Remains() const {
        std::map<std::string, int> pieces;
        for (const edict_t* ent : EntitiesInUse()) {
            if (ent->s.effects & EFFECT_GIB) {
                std::string model = ModelName(ent->s.modelindex);
                // Cuts off the file name and then the leading folders, so "a/b/bone/tris.md2"
                // becomes "bone". A name without a slash would make erase throw std::out_of_range.
                model.erase(model.rfind('/'));
                model.erase(0, model.rfind('/') + 1);
                // Both head models count as "skull", so the tables need not care which of the two
                // was thrown.
                pieces[model == "head2" ? "skull" : model]++;
            }
        }
        return pieces;
    }

    edict_t* victim = nullptr;
    edict_t* killer = nullptr;
};

// A kill earns the killer 1, but with the friendly fire flag it costs him 1. Causes whose text
// names no killer, such as DEATH_BARREL, cost the victim 1 even when another dealt the blow. The
// pronoun follows the gender in the userinfo, with a capital or without, and "none" gives "itself"
// for CLASS_ZV but "himself" for CLASS_HASK.
TEST_F(PlayerDeath, IsToldAndScoredByItsCause) {
    enum culprit_t { WORLD, SELF, OTHER };
    const struct {
        player_class_t player_class;
        const char* gender;
        culprit_t culprit;
        means_of_death_t mod;
        const char* text;
        int own_score, killers_score;
    } cases[] = {
        {CLASS_ZV, "male", OTHER, DEATH_RAILGUN, "Player1 was railed by Player2\n", 0, 1},
        {CLASS_ZV, "male", OTHER, DEATH_ULK2_DOUBLE_SHOTGUN, "Player1 ate  truckloads of Player2's buckshot\n", 0, 1},
        {CLASS_ZV, "male", OTHER, DEATH_ROCKET | DEATH_FLAG_FRIENDLY_FIRE, "Player1 ate Player2's rocket\n", 0, -1},
        {CLASS_ZV, "male", OTHER, DEATH_BARREL, "Player1 blew up.\n", -1, 0},
        {CLASS_ZV, "male", OTHER, DEATH_MELEE_HIT, "Player1 died.\n", -1, 0},
        {CLASS_ZV, "Male", SELF, DEATH_ROCKET_SPLASH, "Player1 blew himself up.\n", -1, 0},
        {CLASS_ZV, "Female", SELF, DEATH_ROCKET_SPLASH, "Player1 blew herself up.\n", -1, 0},
        {CLASS_ZV, "none", SELF, DEATH_ROCKET_SPLASH, "Player1 blew itself up.\n", -1, 0},
        {CLASS_HASK, "none", SELF, DEATH_ULK2_ROCKET_SPLASH, "Player1 gibbed himself.\n", -1, 0},
        {CLASS_ZW, "female", SELF, DEATH_FALLING, "Player1 killed herself.\n", -1, 0},
        {CLASS_ZW, "female", WORLD, DEATH_FALLING, "Player1 fell to her death.\n", -1, 0},
        {CLASS_BRIK, "female", WORLD, DEATH_FALLING, "Player1 cratered.\n", -1, 0},
        {CLASS_HASK, "male", WORLD, DEATH_SLIME, "Player1 goes slimey dipping.\n", -1, 0},
        {CLASS_ZV, "male", WORLD, DEATH_SLIME, "Player1 melted.\n", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Duel(Deathmatch(), c.player_class, c.gender);
        Slay(victim, c.culprit == WORLD ? World() : c.culprit == SELF ? victim : killer, c.mod);
        // A hit on the body must not repeat the message or score again, which the exact
        // comparisons would show.
        Hurt(victim, killer, 1);
        EXPECT_EQ(TextTo(killer), c.text);
        EXPECT_EQ(victim->client->resp.score, c.own_score);
        EXPECT_EQ(killer->client->resp.score, c.killers_score);
    }
}

TEST_F(PlayerDeath, InLavaAnAxeBurstsIntoFlamesOnlyFromAHardBlow) {
    // From a health of 1, 26 points lead to -25 and 27 to -26, so the flames begin below -25. The
    // first pair is spelled out because the element type of the list is deduced from it.
    for (const auto& [damage, bursts] : {std::pair{26, false}, {27, true}}) {
        Duel(Deathmatch(), CLASS_ZW);
        victim->health = 1;
        Hurt(victim, World(), damage, DEATH_LAVA);
        EXPECT_EQ(TextTo(killer) == "Player1 burst into flames.\n", bursts) << TextTo(killer);
        EXPECT_EQ(victim->client->resp.score, -1);
    }
}

TEST_F(PlayerDeath, AloneNamesTheMonsterAndOffersASavedGame) {
    // The dog is recognised in spite of the capitals, while the soldier has no text of its own and
    // gets the plain one.
    for (const auto& [monster, text] :
         {std::pair{"MONSTER_ULK1_DOG", "Player1 was killed by a dog.\n"}, {"monster_soldier", "Player1 died.\n"}}) {
        Start(SinglePlayer());
        edict_t* player = Join();
        edict_t* attacker = G_Spawn();
        attacker->classname = monster;
        attacker->svflags = SVFLAG_MONSTER;
        Forget();
        Slay(player, attacker);
        EXPECT_EQ(TextTo(player), text);
        // The frames below now run for a dead player whose killer no longer exists.
        G_FreeEdict(attacker);

        // Here use brings up the menu of saved games instead of a respawn, so the player must
        // still be dead afterwards.
        Input(player, {.use = true});
        FramesUntil([&] { return QueuedCommands() == "menu_loadgame\n"; }, 12);
        EXPECT_TRUE(player->deadflag);
    }
}

TEST_F(PlayerDeath, BurstsEachClassAndItsCorpseIntoItsOwnGibs) {
    using pieces_t = std::map<std::string, int>;
    const pieces_t divar = {{"arm", 1}, {"leg", 1}, {"chest", 1}, {"bone2", 1}, {"bone", 1}, {"ulk1head", 1}};
    const pieces_t dovev = {{"sm_meat", 4}, {"skull", 1}};
    const struct {
        player_class_t player_class;
        const char* sound;
        pieces_t of_player, of_corpse;
    } cases[] = {
        {CLASS_BRIK, "ulk2/gib.wav", divar, divar},
        {CLASS_HASK, "ulk2/gib.wav", {{"ulk2gibs", 1}, {"sm_meat", 1}}, {{"sm_meat", 8}, {"ulk2head", 1}}},
        {CLASS_ZW,
         "ulk3/gib.wav",
         {{"leg", 1}, {"bone", 2}, {"bone2", 2}, {"ulk3head", 1}},
         {{"bone", 2}, {"bone2", 2}, {"ulk3head", 1}}},
        {CLASS_ZV, "misc/udeath.wav", dovev, dovev},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player_class);
        Duel(Deathmatch(), c.player_class);
        // From 100 health, 140 points lead to -40, where the body stays whole; one more point,
        // -41, bursts it.
        Hurt(victim, killer, 140);
        EXPECT_THAT(Remains(), IsEmpty());
        Hurt(victim, killer, 1);
        EXPECT_EQ(Remains(), c.of_player);
        EXPECT_TRUE(Heard(c.sound));
        EXPECT_EQ(victim->takedamage, DAMAGE_NO);

        Duel(Deathmatch(), c.player_class);
        Slay(victim, killer);
        Respawn(victim);
        // After the respawn the first bodyque entity is the corpse. Its gibs differ from the
        // player's for CLASS_HASK and CLASS_ZW.
        Hurt(FindAll("bodyque")[0], killer, 41);
        EXPECT_EQ(Remains(), c.of_corpse);
        EXPECT_TRUE(Heard(c.sound));
    }
}

// Standing deaths take turns, and a crouched one uses up a turn: the third shows 173 in place of
// 178, and the fourth goes on with 184. One Duel serves all six, since the turn carries over from
// death to death.
TEST_F(PlayerDeath, FallsInTurnAndCriesAtEveryHitOnTheBody) {
    const struct {
        bool crouched;
        int first, last;
    } deaths[] = {{false, 184, 189}, {false, 190, 197}, {true, 173, 177},
                  {false, 184, 189}, {false, 190, 197}, {false, 178, 183}};
    Duel(Deathmatch(), CLASS_ZV);
    for (const auto& death : deaths) {
        SCOPED_TRACE(death.first);
        if (death.crouched) {
            Input(victim, {.up = -400});
            Frames(3);
        }
        Forget();
        Slay(victim, killer);
        Frames();
        EXPECT_EQ(victim->s.frame, death.first);
        // Runs past the end, 10 frames for 184 to 189, to show that the last frame is held.
        Frames(death.last - death.first + 5);
        EXPECT_EQ(victim->s.frame, death.last);
        Hurt(victim, killer, 1);
        Hurt(victim, killer, 1);
        // Which of the cries is heard is left open, so they are summed: one for the death and one
        // for each hit after it.
        EXPECT_EQ(TimesHeard("*death1.wav") + TimesHeard("*death2.wav") + TimesHeard("*death3.wav") +
                      TimesHeard("*death4.wav"),
                  3);
        EXPECT_EQ(victim->s.frame, death.last);
        Respawn(victim);
        Frames(10);
    }
}

TEST_F(PlayerDeath, OfABotNeverBurstsIt) {
    Start(Deathmatch());
    Console("sv addbot");
    Frames(10);
    edict_t* bot = nullptr;
    for (edict_t* player : ClientsInUse()) {
        bot = player->is_bot ? player : bot;
    }
    ASSERT_NE(bot, nullptr);
    // This goes far below the -40 at which other players burst, yet the bot keeps its model and
    // can still be hit.
    Hurt(bot, World(), 500);
    EXPECT_TRUE(bot->deadflag);
    EXPECT_THAT(Remains(), IsEmpty());
    EXPECT_EQ(bot->s.modelindex, MODELINDEX_PLAYER);
    EXPECT_EQ(bot->takedamage, DAMAGE_YES);
    EXPECT_TRUE(bot->client->showscores);
    // Although its scores are marked as shown, no layout message may go out to the bot.
    Frames(32);
    EXPECT_THAT(TextsSent(bot, SVCMSG_LAYOUT), IsEmpty());
}

// The ninth death reuses the slot of the first, so that corpse ends up at 100 * 8 = 800. It was
// burst in the meantime; reused, it has to be linked into the world again and have fresh health,
// or the final hit of 1 would burst it once more.
TEST_F(PlayerDeath, ANewCorpseInheritsNothingFromTheOneItReplaces) {
    Duel(Deathmatch().With("dmflags", DMFLAG_FORCE_RESPAWN), CLASS_ZV);
    edict_t* corpse = FindAll("bodyque")[0];
    for (int death = 0; death < 9; death++) {
        Place(victim, {100.0f * death, 0, 24});
        Slay(victim, killer);
        EXPECT_NEAR(FramesUntil([&] { return !victim->deadflag; }), 11, 1);
        if (death == 0) {
            Hurt(corpse, killer, 100);
        }
    }
    // Leaves time for anything the burst corpse had scheduled to act on the slot before it is
    // checked.
    Frames(200);
    EXPECT_EQ(corpse->s.origin.x, 800);
    EXPECT_NE(corpse->area.prev, nullptr);
    Hurt(corpse, killer, 1);
    EXPECT_EQ(corpse->s.modelindex, MODELINDEX_PLAYER);
}

TEST_F(PlayerDeath, DovevDropsHisWeaponAndWhatIsLeftOfHisQuad) {
    Duel(Deathmatch().With("dmflags", DMFLAG_QUAD_DROP), CLASS_ZV);
    Inventory(victim, ITEM_RAILGUN) = Inventory(victim, ITEM_SLUGS) = 1;
    Command(victim, "use Railgun");
    FramesUntil([&] { return Held(victim) == "Railgun"; });
    // With 50 frames of quad left at death, the dropped one has to disappear after those same 50.
    victim->client->quad_framenum = level.framenum + 50.0f;
    Slay(victim, killer);

    EXPECT_LT(The("weapon_railgun")->velocity.y, 0);
    EXPECT_GT(The("item_quad")->velocity.y, 0);
    EXPECT_TRUE(The("weapon_railgun")->spawnflags & ITEMSPAWN_DROPPED_BY_PLAYER);
    EXPECT_EQ(FramesUntil([&] { return !Find("item_quad"); }), 50);

    // The killer still has the weapon he joined with, and a blaster is not dropped.
    Slay(killer, World());
    EXPECT_EQ(Count("weapon_blaster"), 0);

    Duel(Deathmatch(), CLASS_ZV);
    Inventory(victim, ITEM_RAILGUN) = Inventory(victim, ITEM_SLUGS) = 1;
    Command(victim, "use Railgun");
    FramesUntil([&] { return Held(victim) == "Railgun"; });
    // The slugs are taken once the railgun is up; without ammunition it is not dropped.
    Inventory(victim, ITEM_SLUGS) = 0;
    Slay(victim, killer);
    EXPECT_EQ(Count("weapon_railgun"), 0);
}

TEST_F(PlayerDeath, AxeLeavesABackpackUnlessAllAreFullyLoaded) {
    Duel(Deathmatch(), CLASS_ZW);
    Slay(victim, killer);
    EXPECT_EQ(FramesUntil([&] { return !Find("item_ulk3_backpack"); }, 1300), 1200);

    Duel(Deathmatch().With("dyxflags", DYXFLAG_FULLY_LOADED), CLASS_ZW);
    Slay(victim, killer);
    EXPECT_EQ(Count("item_ulk3_backpack"), 0);
}

TEST_F(PlayerDeath, TurnsTheViewAsTheClassDoes) {
    const struct {
        player_class_t player_class;
        vec3_t view;
    } cases[] = {
        {CLASS_ZV, {-15, 90, 40}},
        {CLASS_ZW, {0, 180, 40}},
        {CLASS_HASK, {0, 29.7f, 0}},
        {CLASS_BRIK, {0, 29.7f, 40}},
    };
    // CLASS_ZV faces the killer at yaw 90 at once, and CLASS_ZW follows his own input to 180. The
    // other two have come to 29.7 after this one frame.
    for (const auto& c : cases) {
        Duel(Deathmatch(), c.player_class);
        Slay(victim, killer);
        Input(victim, {.yaw = 180});
        Frames();
        vec3_t view = victim->client->ps.viewangles;
        // 180 and -180 are the same direction, so the sign is dropped.
        view[YAW] = std::abs(view[YAW]);
        EXPECT_TRUE(Near(view, c.view)) << c.player_class;
    }
}

TEST_F(PlayerDeath, ZodizSinksAndClosesInOnAKillerWhileThereIsOne) {
    Duel(Deathmatch(), CLASS_HASK);
    // A reference, so it follows the frames below, but only up to the next Duel; the last check
    // goes through victim again.
    const player_state_t& ps = victim->client->ps;
    Slay(victim, killer);
    Frames(60);
    EXPECT_EQ(victim->viewheight, -2);
    EXPECT_NEAR(ps.fov, 70, 0.2);
    // The eyes have sunk to -2, 24 units below the killer's, and he is 280 units away: atan(24 /
    // 280) is 4.9 degrees, negative because it looks up.
    EXPECT_TRUE(Near(ps.viewangles, {-4.9f, 90, 0}));

    killer->movetype = MOVETYPE_NOCLIP;
    // Lowered by those 24 units, the killer has his eyes at the very point of the victim's. The
    // direction between them has no length, and the angles must still be finite.
    Place(killer, victim->s.origin - vec3_t{0, 0, 24});
    Frames();
    EXPECT_TRUE(IsFinite(ps.viewangles)) << "eye to eye";

    Disconnect(killer);
    const vec3_t last_view = ps.viewangles;
    Frames(5);
    EXPECT_EQ(ps.viewangles, last_view);

    Duel(Deathmatch(), CLASS_HASK);
    Slay(victim, victim);
    // With no killer to face, the view turns by one degree a frame, 7 after 7 frames.
    Frames(7);
    EXPECT_TRUE(Near(victim->client->ps.viewangles, {0, 7, 0}));
}

}  // namespace
