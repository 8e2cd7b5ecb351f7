/*
 * Sets up point entities whose work happens later, when something uses them. The spawn functions
 * store a use function and fill in defaults, and most entities are kept from being sent to
 * clients, so what players notice goes out as temp entities, particles or sounds at the entity's
 * origin. Several pass the use on to their own targets, which can remove entities, so the
 * explosion and the blaster look at inuse again before they touch themselves. Secrets and goals
 * count in level, while help texts and cross-level bits live in game.
 */
#include "world/g_target.h"

#include <algorithm>
#include <utility>

#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_print.h"
#include "core/g_spawn.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/p_dyxmusic.h"
#include "player/g_combat.h"
#include "player/g_explosion.h"
#include "player/g_weapon.h"
#include "player/p_intermission.h"
#include "world/g_mapent.h"

namespace {

// Either looped flag makes a use switch the loop on or off instead of playing the sound once. They
// differ only in whether the loop is already on after spawning.
constexpr int SPEAKER_LOOPED_ON = 1;
constexpr int SPEAKER_LOOPED_OFF = 2;
constexpr int SPEAKER_RELIABLE = 4;

constexpr int HELP_FIRST_TEXT = 1;

// The low eight bits of game.serverflags are the ones that cross-level targets compare and that a
// new unit clears. Both leave the higher bits alone.
constexpr int CROSS_LEVEL_BITS = 0xff;

// Assigns svflags outright, so a flag that must last has to be set after this call.
void InitTarget(edict_t* self, saved_ptr<use_fn> use) {
    self->use = use;
    self->svflags = SVFLAG_NOT_SENT;
}

void Use_Target_Tent(edict_t* self, edict_t*, edict_t*) {
    SendTempEntity(static_cast<temp_event_t>(self->style), self->s.origin, MULTICAST_PVS);
}

void Use_Target_Speaker(edict_t* self, edict_t*, edict_t*) {
    if (self->spawnflags & (SPEAKER_LOOPED_ON | SPEAKER_LOOPED_OFF)) {
        // s.sound is the whole state of a looped speaker: the noise index while it plays, 0 while
        // it is silent.
        self->s.sound = self->s.sound ? 0 : self->noise_index;
        return;
    }
    // Positioned, because clients are not told where an entity without a model is.
    const sndchan_t channel = self->spawnflags & SPEAKER_RELIABLE ? SNDCHAN_VOICE | SNDCHAN_RELIABLE : SNDCHAN_VOICE;
    gi.positioned_sound(self->s.origin, self, channel, self->noise_index, self->volume, self->attenuation, 0);
}

void Use_Target_Help(edict_t* self, edict_t*, edict_t*) {
    CopyText(self->spawnflags & HELP_FIRST_TEXT ? game.helpmessage1 : game.helpmessage2, TextOf(self->message));
    // Goes up with each use, even when the new text equals the old one.
    game.helpchanged++;
}

// A secret or a goal. False when it was removed.
bool InitDiscovery(edict_t* self, saved_ptr<use_fn> use) {
    // Callers raise their total only after this succeeds, so an entity removed here never counts
    // toward the level's total.
    if (RemovedInDeathmatch(self)) {
        return false;
    }
    InitTarget(self, use);
    self->noise_index = gi.soundindex(st.noise ? st.noise : "misc/secret.wav");
    return true;
}

// The callers add to the found count first, so targets fired here already see the new number.
// Freeing the entity at the end makes it count only once.
void Discover(edict_t* self, edict_t* activator) {
    self->use = nullptr;  // its own targets must not find it a second time
    PlaySound(self, SNDCHAN_VOICE, self->noise_index);
    G_UseTargets(self, activator);
    G_FreeEdict(self);
}

void use_target_secret(edict_t* self, edict_t*, edict_t* activator) {
    level.found_secrets++;
    Discover(self, activator);
}

void use_target_goal(edict_t* self, edict_t*, edict_t* activator) {
    // Only the use that brings the found count up to the total changes the track: with three goals
    // in the level, the third one.
    if (++level.found_goals == level.total_goals) {
        gi.configstring(CONFIGSTR_CD_TRACK, "0");
    }
    Discover(self, activator);
}

void target_explosion_explode(edict_t* self) {
    SendTempEntity(TE_EXPLOSION1, self->s.origin, MULTICAST_PHS);
    PlaySound(self, SNDCHAN_AUTO, "weapons/zvrockex.wav");
    GenRockExplode(G_Spawn(), self->s.origin);
    Blast(self, AttackerFor(self), DEATH_EXPLOSIVE);

    // The delay has been served already.
    const float delay = std::exchange(self->delay, 0.0f);
    G_UseTargets(self, self->activator);
    // A target may have removed this entity. If it is still there, the delay comes back so that a
    // later use waits again: 3 becomes 0 while the targets fire, then 3 once more.
    if (self->inuse) {
        self->delay = delay;
    }
}

void use_target_explosion(edict_t* self, edict_t*, edict_t* activator) {
    // Kept on the entity because a delayed explosion runs as a think, which receives only self.
    // The explosion hands it on to the targets.
    self->activator = activator;
    if (self->delay == 0) {
        target_explosion_explode(self);
    } else {
        SetThink(self, saved<target_explosion_explode>, self->delay);
    }
}

void PunishExit(edict_t* self, edict_t* victim) {
    constexpr int KNOCKBACK = 1000;
    // The damage grows with max_health, 1000 for a victim whose maximum is 100, so a higher
    // maximum gives no better odds.
    T_Damage(victim, self, self, vec3_origin, victim->s.origin, vec3_origin, Truncate(10.0 * victim->max_health),
             KNOCKBACK, DMGFLAG_NONE, DEATH_EXIT);
}

void use_target_changelevel(edict_t* self, edict_t* other, edict_t* activator) {
    // A second use during the intermission must not begin another one. In single player the player
    // is edict 1, and a dead one cannot leave the level.
    if (level.intermissiontime != 0 || (IsSinglePlayer() && g_edicts[1].health <= 0)) {
        return;
    }

    if (IsDeathmatch()) {
        const bool by_player = activator && activator->client;
        // Without the allow-exit flag, whoever set this off is hurt and the level goes on, unless
        // other is the world. The victim is the activator if that is a player, or else other.
        if (!HasDmFlag(DMFLAG_ALLOW_EXIT) && other != World()) {
            PunishExit(self, by_player ? activator : other);
            return;
        }
        if (by_player) {
            safe_bprintf(PRINTLVL_HIGH, "%s exited the level.\n", activator->client->pers.netname);
        }
    }

    // A star begins a new unit of levels.
    if (TextOf(self->map).find('*') != std::string_view::npos) {
        game.serverflags &= ~CROSS_LEVEL_BITS;
    }
    if (EqualsNoCase(level.mapname, "dyx0")) {
        music_dyxmov1_hack();
    }
    BeginIntermission(self);
}

void use_target_splash(edict_t* self, edict_t*, edict_t* activator) {
    SendParticles(TE_SPLASH, self->count, self->s.origin, self->movedir, self->sounds);
    if (self->dmg) {
        // The activator may be null, and then the splash itself counts as the attacker.
        Blast(self, activator ? activator : self, DEATH_SPLASH);
    }
}

void use_target_spawner(edict_t* self, edict_t*, edict_t*) {
    edict_t* ent = G_Spawn();
    // Here the target key names the class to create, not an entity to fire.
    ent->classname = self->target;
    ent->s.origin = self->s.origin;
    ent->s.angles = self->s.angles;
    if (!ED_CallSpawn(ent)) {
        G_FreeEdict(ent);
    }
    // The spawn function may have removed the entity by itself even when the call succeeded, so
    // inuse is asked in both cases.
    if (!ent->inuse) {
        return;
    }

    if (self->speed != 0) {
        ent->velocity = self->movedir;
    }
    // Comes last, when the origin is final, because something may already stand there.
    LinkWithTelefrag(ent);
}

void use_target_blaster(edict_t* self, edict_t*, edict_t*) {
    fire_blaster(self, self->s.origin, self->movedir, self->dmg, Truncate(self->speed), EFFECT_BLASTER, true);
    // The shot may strike at once and set off something that removes this entity.
    if (self->inuse) {
        PlaySound(self, SNDCHAN_VOICE, self->noise_index);
    }
}

void trigger_crosslevel_trigger_use(edict_t* self, edict_t*, edict_t*) {
    // Adds bits without losing those of other triggers: flags of 1 and spawnflags of 4 give 5.
    game.serverflags |= self->spawnflags;
    G_FreeEdict(self);
}

void target_crosslevel_target_think(edict_t* self) {
    // Needs every bit of spawnflags: 5 is met by flags of 7, since 7 & 5 is 5, but not by flags of
    // 4. The think is not set again, so a failed check is not repeated.
    if ((game.serverflags & CROSS_LEVEL_BITS & self->spawnflags) == self->spawnflags) {
        G_UseTargets(self, self);
        G_FreeEdict(self);
    }
}

void target_earthquake_think(edict_t* self) {
    constexpr float RUMBLE_PERIOD = 0.5f;
    constexpr float SHAKE_SPEED = 150;

    if (Debounce(self->last_move_time, RUMBLE_PERIOD)) {
        gi.positioned_sound(self->s.origin, self, SNDCHAN_AUTO, self->noise_index, 1, SNDATTN_NONE, 0);
    }
    for (edict_t* player : ClientsInUse()) {
        // Only players on the ground are shaken. The jolt takes them off it, so the next one waits
        // until they have landed.
        if (player->groundentity) {
            player->groundentity = nullptr;
            player->velocity.x += crandom() * SHAKE_SPEED;
            player->velocity.y += crandom() * SHAKE_SPEED;
            // Heavier players are thrown less: a speed of 200 and a mass of 200 give 200 * 100 /
            // 200 = 100 upward. The lower bound of 1 prevents a division by zero.
            player->velocity.z = self->speed * 100 / static_cast<float>(std::max(player->mass, 1));
        }
    }
    // The quake ends simply by not asking for another think.
    if (level.time < self->timestamp) {
        self->nextthink = level.time + FRAMETIME;
    }
}

void target_earthquake_use(edict_t* self, edict_t*, edict_t* activator) {
    self->activator = activator;
    // The end of the quake, with count in seconds. A use during a quake moves the end to count
    // seconds from that moment.
    self->timestamp = level.time + static_cast<float>(self->count);
    // Clears the debounce, so that the first think rumbles at once.
    self->last_move_time = 0;
    SetThink(self, saved<target_earthquake_think>, FRAMETIME);
}

}  // namespace

void SP_target_temp_entity(edict_t* self) {
    self->use = saved<Use_Target_Tent>;
}

void SP_target_speaker(edict_t* self) {
    constexpr float ATTENUATION_EVERYWHERE = -1;  // a 0 would read as a missing key

    if (!st.noise) {
        gi.dprintf("target_speaker with no noise set at %s\n", vtos(self->s.origin).c_str());
        return;
    }
    const std::string_view noise = st.noise;
    const bool has_extension = noise.find(".wav") != std::string_view::npos;
    text_t<MAX_QPATH> name;
    // Adds the extension only where it is absent, so world/amb10 becomes world/amb10.wav. A name
    // that does not fit is reported, not cut short, and the speaker is left without a use
    // function.
    if (!name.TryAppend(noise) || !(has_extension || name.TryAppend(".wav"))) {
        ReportMistake(self, "has too long a noise name");
        return;
    }
    self->noise_index = gi.soundindex(name.c_str());

    SetDefault(self->volume, 1);
    SetDefault(self->attenuation, SNDATTN_NORMAL);
    // Must follow the default above: turned into SNDATTN_NONE any earlier, the value would look
    // like a missing key and become SNDATTN_NORMAL.
    if (self->attenuation == ATTENUATION_EVERYWHERE) {
        self->attenuation = SNDATTN_NONE;
    }
    if (self->spawnflags & SPEAKER_LOOPED_ON) {
        self->s.sound = self->noise_index;
    }
    self->use = saved<Use_Target_Speaker>;
    gi.linkentity(self);  // so that the engine knows who hears the loop
}

void SP_target_help(edict_t* self) {
    if (RemovedInDeathmatch(self)) {
        return;
    }
    if (!self->message) {
        RemoveForLackOf(self, "message");
        return;
    }
    self->use = saved<Use_Target_Help>;
}

void SP_target_secret(edict_t* self) {
    if (!InitDiscovery(self, saved<use_target_secret>)) {
        return;
    }
    level.total_secrets++;

    // This map lacks the message.
    if (EqualsNoCase(level.mapname, "mine3") && self->s.origin == vec3_t{280, -2048, -624}) {
        self->message = "You have found a secret area.";
    }
}

void SP_target_goal(edict_t* self) {
    if (InitDiscovery(self, saved<use_target_goal>)) {
        level.total_goals++;
    }
}

void SP_target_explosion(edict_t* self) {
    InitTarget(self, saved<use_target_explosion>);
}

void SP_target_changelevel(edict_t* self) {
    if (!self->map) {
        RemoveForLackOf(self, "map");
        return;
    }
    // This map lacks the spawn point.
    if (EqualsNoCase(level.mapname, "fact1") && EqualsNoCase(self->map, "fact3")) {
        self->map = "fact3$secret1";
    }
    InitTarget(self, saved<use_target_changelevel>);
}

void SP_target_splash(edict_t* self) {
    InitTarget(self, saved<use_target_splash>);
    G_SetMovedir(self->s.angles, self->movedir);
    SetDefault(self->count, 32);
}

void SP_target_spawner(edict_t* self) {
    InitTarget(self, saved<use_target_spawner>);
    if (self->speed != 0) {
        G_SetMovedir(self->s.angles, self->movedir);
        // Folds the speed into the direction once, so that a use can copy movedir as a velocity: a
        // speed of 300 along +x gives {300, 0, 0}.
        self->movedir *= self->speed;
    }
}

void SP_target_blaster(edict_t* self) {
    InitTarget(self, saved<use_target_blaster>);
    G_SetMovedir(self->s.angles, self->movedir);
    self->noise_index = gi.soundindex("weapons/laser2.wav");
    SetDefault(self->dmg, 15);
    SetDefault(self->speed, 1000);
}

void SP_target_crosslevel_trigger(edict_t* self) {
    InitTarget(self, saved<trigger_crosslevel_trigger_use>);
}

void SP_target_crosslevel_target(edict_t* self) {
    self->svflags = SVFLAG_NOT_SENT;
    // There is no use function here, as the entity acts by its own think. The wait, one second
    // unless the map says otherwise, lets its targets spawn first.
    SetDefault(self->delay, 1);
    SetThink(self, saved<target_crosslevel_target_think>, self->delay);
}

void SP_target_earthquake(edict_t* self) {
    if (!self->targetname) {
        gi.dprintf("untargeted %s at %s\n", self->classname, vtos(self->s.origin).c_str());
    }
    InitTarget(self, saved<target_earthquake_use>);
    // For a quake, count is its length in seconds and speed is the strength of the upward jolt.
    SetDefault(self->count, 5);
    SetDefault(self->speed, 200);
    self->noise_index = gi.soundindex("world/quake.wav");
}
