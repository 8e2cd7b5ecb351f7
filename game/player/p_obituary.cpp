/*
 * Announces a player's death and keeps the score. ClientObituary takes the cause from the global
 * meansOfDeath and tries the tables in turn: suicides or accidents first, then kills by another
 * player, or in single player by a monster. The tables are searched from the top, and a death
 * without words ends as a plain "died". Scores change only in deathmatch, through AddFrags.
 */
#include "player/p_obituary.h"

#include "core/g_cvars.h"
#include "core/g_print.h"
#include "core/g_utils.h"
#include "core/q_info.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"
#include "monsters/m_ulk2_super.h"
#include "player/g_combat.h"

namespace {

// A form that is missing falls back on the male one.
struct gendered_t {
    // Must be set in each text, since FormFor returns it without a check when another form is
    // missing.
    const char* male;
    const char* female;
    const char* neutral;
};

struct suicide_t {
    means_of_death_t mod;
    gendered_t text;
};

constexpr gendered_t OWN_GRENADE = {"tripped on his own grenade", "tripped on her own grenade",
                                    "tripped on its own grenade"};
// Has no neutral form, so a neutral player "gibbed himself".
constexpr gendered_t OWN_OLD_ROCKET = {"gibbed himself", "gibbed herself"};
constexpr gendered_t OWN_HAND = {"killed himself", "killed herself", "killed itself"};

// A cause that is not listed here ends with OWN_HAND.
constexpr suicide_t SUICIDES[] = {
    {DEATH_GRENADE_SPLASH, OWN_GRENADE},
    {DEATH_HAND_GRENADE_SPLASH, OWN_GRENADE},
    {DEATH_ROCKET_SPLASH, {"blew himself up", "blew herself up", "blew itself up"}},
    {DEATH_BFG_BLAST, {"should have used a smaller gun"}},
    {DEATH_HELD_GRENADE, {"tried to put the pin back in"}},
    {DEATH_ULK3_GRENADE_SPLASH, {"tries to put the pin back in"}},
    {DEATH_ULK3_ROCKET_SPLASH, {"becomes bored with life"}},
    {DEATH_ULK3_DISCHARGE, {"discharges into the water"}},
    {DEATH_ULK2_ROCKET_SPLASH, OWN_OLD_ROCKET},
    {DEATH_ULK1_ROCKET_SPLASH, OWN_OLD_ROCKET},
    {DEATH_ULK2_BARREL, {"realizes that toxic barrels can hurt"}},
};

struct accident_t {
    means_of_death_t mod;
    // ANYONE, or the one class of victim to which the row applies.
    player_class_t only_for;
    gendered_t text;
    // Has a single form, so it must read well for each gender.
    const char* or_else;  // said half of the time
};

// NO_CLASS serves as the wildcard. A row for one class must stand above the ANYONE row of the same
// cause, or it would never be reached: in slime, CLASS_HASK "goes slimey dipping" and a class
// without a row of its own "melted".
constexpr player_class_t ANYONE = NO_CLASS;

// The first row that fits.
constexpr accident_t ACCIDENTS[] = {
    {DEATH_WATER, CLASS_ZW, {"sleeps with the fishes"}, "sucks it down"},
    {DEATH_WATER, ANYONE, {"sank like a rock"}},
    {DEATH_SLIME, CLASS_HASK, {"goes slimey dipping"}},
    {DEATH_SLIME, CLASS_ZW, {"gulped a load of slime"}, "can't exist on slime alone"},
    {DEATH_SLIME, ANYONE, {"melted"}},
    {DEATH_LAVA, CLASS_HASK, {"melts in the lava"}},
    {DEATH_LAVA, CLASS_ZW, {"turned into hot slag"}, "visits the Volcano God"},
    {DEATH_LAVA, ANYONE, {"does a back flip into the lava"}},
    {DEATH_CRUSHED, ANYONE, {"was squished"}},
    {DEATH_FALLING, CLASS_ZW, {"fell to his death", "fell to her death"}},
    {DEATH_FALLING, ANYONE, {"cratered"}},
    {DEATH_SUICIDE, ANYONE, {"suicides"}},
    {DEATH_EXPLOSIVE, ANYONE, {"blew up"}},
    {DEATH_BARREL, ANYONE, {"blew up"}},
    {DEATH_BOMB, ANYONE, {"was in the wrong place"}},
    {DEATH_SPLASH, ANYONE, {"was in the wrong place"}},
    {DEATH_TRIGGER_HURT, ANYONE, {"was in the wrong place"}},
    {DEATH_EXIT, CLASS_ZW, {"tried to leave"}},
    {DEATH_EXIT, ANYONE, {"found a way out"}},
    {DEATH_TARGET_LASER, ANYONE, {"saw the light"}},
    {DEATH_TARGET_BLASTER, ANYONE, {"got blasted"}},
};

// The killer's name goes between the two texts.
struct frag_t {
    means_of_death_t mod;
    const char* before;
    // Empty by default, for texts that end with the killer's name.
    const char* after = "";
};

// Victim, before, killer and after form the line: with DEATH_ROCKET, "A ate B's rocket". The text
// after the name brings its own "'s", as the format puts no space there.
constexpr frag_t FRAGS[] = {
    {DEATH_BLASTER, "was blasted by"},
    {DEATH_SHOTGUN, "was gunned down by"},
    {DEATH_SUPER_SHOTGUN, "was blown away by", "'s super shotgun"},
    {DEATH_MACHINEGUN, "was machinegunned by"},
    {DEATH_CHAINGUN, "was cut in half by", "'s chaingun"},
    {DEATH_GRENADE, "was popped by", "'s grenade"},
    {DEATH_GRENADE_SPLASH, "was shredded by", "'s shrapnel"},
    {DEATH_ROCKET, "ate", "'s rocket"},
    {DEATH_ROCKET_SPLASH, "almost dodged", "'s rocket"},
    {DEATH_HYPERBLASTER, "was melted by", "'s hyperblaster"},
    {DEATH_RAILGUN, "was railed by"},
    {DEATH_BFG_LASER, "saw the pretty lights from", "'s BFG"},
    {DEATH_BFG_BLAST, "was disintegrated by", "'s BFG blast"},
    {DEATH_BFG_EFFECT, "couldn't hide from", "'s BFG"},
    {DEATH_HAND_GRENADE, "caught", "'s handgrenade"},
    {DEATH_HAND_GRENADE_SPLASH, "didn't see", "'s handgrenade"},
    {DEATH_TELEFRAG, "tried to invade", "'s personal space"},
    {DEATH_HELD_GRENADE, "feels", "'s pain"},
    {DEATH_ULK3_AXE, "was axe-murdered by"},
    {DEATH_ULK3_SHOTGUN, "chewed on", "'s boomstick"},
    {DEATH_ULK3_DOUBLE_SHOTGUN, "ate 2 loads of", "'s buckshot"},
    {DEATH_ULK3_NAIL, "was nailed by"},
    {DEATH_ULK3_SUPER_NAIL, "was punctured by"},
    {DEATH_ULK3_GRENADE, "eats", "'s pineapple"},
    {DEATH_ULK3_ROCKET, "rides", "'s rocket"},
    {DEATH_ULK3_LIGHTNING, "accepts", "'s shaft"},
    {DEATH_ULK3_GRENADE_SPLASH, "tripped on", "'s grenade"},
    {DEATH_ULK3_ROCKET_SPLASH, "was splattered by", "'s rocket"},
    {DEATH_ULK3_DISCHARGE, "accepts", "'s discharge"},
    {DEATH_ULK2_CHAINSAW, "was sawed in half by"},
    {DEATH_ULK2_PISTOL, "was laid to rest by", "'s little pistol"},
    {DEATH_ULK2_SHOTGUN, "ate lead from", "'s shotgun"},
    {DEATH_ULK2_DOUBLE_SHOTGUN, "ate  truckloads of", "'s buckshot"},
    {DEATH_ULK2_MINIGUN, "was punctured by", "'s mini gun"},
    {DEATH_ULK2_PLASMA, "was plasmatized by"},
    {DEATH_ULK2_ROCKET, "was doomed by", "'s rocket"},
    {DEATH_ULK2_ROCKET_SPLASH, "tried avoiding", "'s rocket"},
    {DEATH_ULK2_BFG_LASER, "saw the pretty lights from", "'s Goddamn Big Gun"},
    {DEATH_ULK2_BFG_BLAST, "was disintegrated by the blast of", "'s Goddamn Big Gun"},
    {DEATH_ULK2_BFG_EFFECT, "couldn't hide from", "'s Goddamn Big Gun"},
    {DEATH_ULK2_FISTS, "was knocked out by", "'s Mighty Punch"},
    {DEATH_ULK1_KNIFE, "was ripped apart by", "'s Knife"},
    {DEATH_ULK1_PISTOL, "was brought down by", "'s Pea Shooter"},
    {DEATH_ULK1_MACHINE_PISTOL, "was tickled to death by", "'s Machine Pistol"},
    {DEATH_ULK1_GATLING, "was cut in half by", "'s Gatling Gun"},
    {DEATH_ULK1_DUAL_GATLING, "was cut to pieces by", "'s Dual Gatling Guns"},
    {DEATH_ULK2_BARREL, "walks into", "'s Barrel'O'Fun"},
    {DEATH_ULK1_ROCKET, "was blown apart by", "'s rusty old rocket"},
    {DEATH_ULK1_ROCKET_SPLASH, "tried dodging", "'s rocket"},
    {DEATH_ULK1_FLAMETHROWER, "was burnt to a crisp by", "'s gib toaster"},
    {DEATH_ULK1_FLAMES, "died a slow death from", "'s painful flames"},
    {DEATH_GRAPPLE, "was grappled to death by"},
};

struct monster_kill_t {
    const char* classname;
    const char* text;
    // Null for a monster that does nothing special after its kill.
    think_fn* taunt;
};

// Consulted in single player only. Monsters that are not listed leave the plain "died".
constexpr monster_kill_t MONSTER_KILLS[] = {
    {"monster_ulk3_monkey", "was eviscerated by a Fiend"},
    {"monster_ulk3_soldier", "was shot by a Grunt"},
    {"monster_ulk3_saw", "was destroyed by an Ogre"},
    {"monster_ulk3_knight", "was slashed by a Knight"},
    {"monster_ulk3_flying", "was scragged by a Scrag"},
    {"monster_ulk3_zombie", "joins the Zombies"},
    {"monster_ulk3_electric", "was smashed by a Shambler"},
    {"monster_ulk3_dog", "was mauled by a Rottweiler"},
    {"monster_ulk3_boss", "couldn't face Chton"},
    {"monster_ulk2_super", "bows down before the Cyberdemon", cyberdemon_salute},
    {"monster_ulk2_monkey", "couldn't handle a little devil"},
    {"monster_ulk2_pinky", "served as breakfast for the demons"},
    {"monster_ulk2_uberdog", "kneels before a huge demon"},
    {"monster_ulk1_sa", "was shot by a guard"},
    {"monster_ulk1_ss", "was executed by the SS"},
    {"monster_ulk1_dog", "was killed by a dog"},
    {"monster_ulk1_officer", "was shot by an officer"},
    {"monster_ulk1_bd19", "couldn't win from the Big Guard"},
    {"monster_ulk1_mutant", "was assimilated by the zombie's"},
    {"monster_ulk1_commander", "died by the rockets of a nazi commander"},
    {"monster_ulk1_general", "was defeated by a nazi general"},
};

// Looks at the first letter alone, in lower case, so "Female" and "f" are the same. An empty value
// yields the string's terminator, which is neither 'f' nor 'm' and so counts as neutral.
char GenderOf(const edict_t* player) {
    return ToLower(Info_ValueForKey(player->client->pers.userinfo, "gender").c_str()[0]);
}

bool IsFemale(const edict_t* player) {
    return GenderOf(player) == 'f';
}

bool IsNeutral(const edict_t* player) {
    // Whatever is neither 'f' nor 'm' is neutral, an unset gender included.
    return !IsFemale(player) && GenderOf(player) != 'm';
}

const char* FormFor(const edict_t* player, const gendered_t& text) {
    // Null stands for the male form as well as for a missing one, and the next line resolves both
    // to text.male.
    const char* form = IsFemale(player) ? text.female : IsNeutral(player) ? text.neutral : nullptr;
    return form ? form : text.male;
}

// Never null, so a death by one's own hand always ends in the first branch of ClientObituary.
const char* SuicideText(const edict_t* self, means_of_death_t mod) {
    for (const suicide_t& suicide : SUICIDES) {
        if (suicide.mod == mod) {
            return FormFor(self, suicide.text);
        }
    }
    return FormFor(self, OWN_HAND);
}

// Null when the death was none.
const char* AccidentText(const edict_t* self, means_of_death_t mod) {
    // Comes before the table, whose lava rows know nothing of health: at -26 the player bursts
    // into flames, at -25 the table decides.
    if (mod == DEATH_LAVA && ClassOf(self) == CLASS_ZW && self->health < -25) {
        return "burst into flames";
    }
    for (const accident_t& accident : ACCIDENTS) {
        if (accident.mod == mod && (accident.only_for == ANYONE || accident.only_for == ClassOf(self))) {
            // The random number is drawn only for rows with a second text; the others go straight
            // to their gendered form.
            return accident.or_else && frandom() <= 0.5f ? accident.or_else : FormFor(self, accident.text);
        }
    }
    return nullptr;
}

// Adds the full stop, so the texts that pass through here must not have one.
void Announce(const edict_t* self, const char* text) {
    safe_bprintf(PRINTLVL_MEDIUM, "%s %s.\n", self->client->pers.netname, text);
}

// May be negative; one's own death takes a point away.
void AddFrags(const edict_t* player, int frags) {
    if (IsDeathmatch()) {
        player->client->resp.score += frags;
    }
}

// These two are false when they have no words for the death.
bool AnnounceFrag(const edict_t* self, const edict_t* killer, means_of_death_t mod) {
    for (const frag_t& frag : FRAGS) {
        if (frag.mod == mod) {
            // Reads the killer's client without a check, so the caller must have made sure that he
            // is a player.
            safe_bprintf(PRINTLVL_MEDIUM, "%s %s %s%s\n", self->client->pers.netname, frag.before,
                         killer->client->pers.netname, frag.after);
            return true;
        }
    }
    return false;
}

bool AnnounceMonsterKill(const edict_t* self, edict_t* monster) {
    for (const monster_kill_t& kill : MONSTER_KILLS) {
        if (EqualsNoCase(TextOf(monster->classname), kill.classname)) {
            // The taunt is run on the monster that killed, at the moment of the announcement.
            if (kill.taunt) {
                kill.taunt(monster);
            }
            Announce(self, kill.text);
            return true;
        }
    }
    return false;
}

}  // namespace

void ClientObituary(edict_t* self, edict_t* attacker) {
    // An attacker may be missing, or be a monster or a part of the map; only one with a client is
    // a player.
    const bool by_player = attacker && attacker->client;
    const bool by_himself = by_player && attacker == self;
    // Marks the kill of a fellow player in the global itself, from which the score is worked out
    // further down.
    if (IsCoop() && by_player && !by_himself) {
        meansOfDeath |= DEATH_FLAG_FRIENDLY_FIRE;
    }
    // The tables hold bare causes, so the flag has to be taken off before any comparison.
    const means_of_death_t mod = meansOfDeath & ~DEATH_FLAG_FRIENDLY_FIRE;

    // Accidents are looked up even when another player is the attacker. A death whose cause is in
    // ACCIDENTS, such as falling, therefore costs the victim a point and gives the attacker none.
    if (const char* text = by_himself ? SuicideText(self, mod) : AccidentText(self, mod)) {
        Announce(self, text);
        AddFrags(self, -1);
        // Nobody is to blame, so no enemy is kept.
        self->enemy = nullptr;
        return;
    }

    if (!IsSinglePlayer()) {
        self->enemy = attacker;
        // A kill by a player without a row in FRAGS is not credited and falls through to the plain
        // line below.
        if (by_player && AnnounceFrag(self, attacker, mod)) {
            // Reads the flag from meansOfDeath, since mod has lost it: a friendly kill costs the
            // killer a point instead of earning one.
            AddFrags(attacker, meansOfDeath & DEATH_FLAG_FRIENDLY_FIRE ? -1 : 1);
            return;
        }
    } else if (attacker && IsMonster(attacker) && AnnounceMonsterKill(self, attacker)) {
        // No point is taken here, as there is no score in single player.
        return;
    }
    // Reached when no table had words for the death; in deathmatch the victim pays for it as for
    // an accident.
    safe_bprintf(PRINTLVL_MEDIUM, "%s died.\n", self->client->pers.netname);
    AddFrags(self, -1);
}
