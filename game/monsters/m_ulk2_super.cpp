// The super fires rockets in volleys of three, and stalks its enemy in between.
//
// `style` counts the rockets of the present volley. No new volley starts before `wait`, nor, after a blocked shot,
// before `timestamp`.
#include "monsters/m_ulk2_super.h"

#include "core/g_trace.h"
#include "generations/g_dyxweap.h"
#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "monsters/m_ulk_boss.h"

namespace {

constexpr char SOUND_DEATH[] = "ulk2monster/super/death.wav";
constexpr char SOUND_SIGHT[] = "ulk2monster/super/sight.wav";
constexpr char SOUND_STEP1[] = "boss3/step1.wav";
constexpr char SOUND_STEP2[] = "boss3/step2.wav";

constexpr int VOLLEY_ROCKETS = 3;
// Seconds, counted from the moment cd_attack chooses a shot and not from the rocket's launch.
constexpr float VOLLEY_PAUSE = 3;
// From this distance on the super closes in instead of starting a new volley.
constexpr float VOLLEY_RANGE = 512;

void cd_walk1_sound(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_STEP1, SNDATTN_IDLE);
}

void cd_walk2_sound(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_STEP2, SNDATTN_IDLE);
}

void cd_sight_sound(edict_t* self) {
    PlaySound(self, SNDCHAN_VOICE, SOUND_SIGHT);
}

void cd_idle_sound(edict_t* self) {
    Mutter(self, SOUND_SIGHT, 0.1f);
}

constexpr auto cd_frames_stand = Frames<0, 38>(ai_stand).On(37, cd_idle_sound);
constexpr mmove_t cd_move_stand = Move(cd_frames_stand);

void cd_stand(edict_t* self) {
    Animate(self, saved<cd_move_stand>);
}

// Declared ahead because the walk, look and run moves name cd_attack, while cd_attack itself plays
// the look and the run.
think_fn cd_attack;

// The walk is what strings a volley together. Each shot ends in cd_walk, and two frames later, on
// 150, cd_attack is called again and fires the next rocket while style is below three.
constexpr auto cd_frames_walk =
    Frames<148, 159>(ai_walk, 8).On({150, 158}, cd_attack).On(153, cd_walk2_sound).On(159, cd_walk1_sound);
constexpr mmove_t cd_move_walk = Move(cd_frames_walk);

void cd_walk(edict_t* self) {
    Animate(self, saved<cd_move_walk>);
}

// The walk's frames again, but without its calls to cd_attack on the way: the next decision falls
// at the end of the twelve frames, after 96 units.
constexpr auto cd_frames_look = Frames<148, 159>(ai_run, 8).On(153, cd_walk2_sound).On(159, cd_walk1_sound);
constexpr mmove_t cd_move_look = Move(cd_frames_look, cd_attack);

void cd_look(edict_t* self) {
    Animate(self, saved<cd_move_look>);
}

// Covers 140 units in six frames, then lets cd_attack decide whether to charge on.
constexpr auto cd_frames_run =
    Frames<39, 44>(ai_charge, {18, 24, 28, 18, 24, 28}).On(41, cd_walk2_sound).On(44, cd_walk1_sound);
constexpr mmove_t cd_move_run = Move(cd_frames_run, cd_attack);

void cd_run(edict_t* self) {
    RunOrHold(self, saved<cd_move_run>, saved<cd_move_walk>);
}

constexpr auto cd_frames_taunt = Frames<88, 104>(ai_charge);
constexpr mmove_t cd_move_taunt = Move(cd_frames_taunt, cd_walk);

void cd_sight(edict_t* self, edict_t*) {
    React(self, {SOUND_SIGHT, saved<cd_move_taunt>});
}

constexpr auto cd_frames_salute = Frames<77, 87>(ai_stand).On(83, cd_sight_sound);
constexpr mmove_t cd_move_salute = Move(cd_frames_salute, cd_walk);

// Launches one rocket of the volley. Only a rocket that really leaves is counted in style, so a
// lost enemy or a blocked launcher still leaves that rocket owing.
void cd_fire(edict_t* self) {
    if (!EnemyOf(self)) {
        return;
    }

    // The launcher is held far out, and may be poking through a wall.
    const vec3_t start = ProjectFrom(self, {8, -36, 50});
    // A fraction below 1 means that something stops shots between the body and the launcher.
    // Firing anyway could start the rocket inside or beyond a wall. The walk then brings the super
    // back to cd_attack.
    if (TraceLine(self->s.origin, start, self, TRACEMASK_SHOT).fraction < 1) {
        self->timestamp = level.time + 1;
        cd_walk(self);
        return;
    }

    ShowRocketLaunch(self, start, ULK2_SOUND_ROCKET);
    d_fire_rocket(self, start, LeadingAim(self, start), 100, 620, 100, 100);
    self->style++;
}

constexpr auto cd_frames_attack = Frames<45, 52>(ai_charge, {0, -5, 1, 1, 1, 0, 0, 0}).On(46, cd_fire);
constexpr mmove_t cd_move_attack = Move(cd_frames_attack, cd_walk);

// Decides the next move, and is reached from the walk's frames, from the end of the look and the
// run, and as the monster's attack. An unfinished volley comes first, whatever the distance or
// view; only after its third rocket do range, sight and the pause count.
void cd_attack(edict_t* self) {
    const edict_t* enemy = EnemyOf(self);
    if (!enemy) {
        // The run is a blind charge, which nothing else would ever end.
        if (IsPlaying(self, cd_move_run)) {
            cd_look(self);
        }
        return;
    }
    if (self->style < VOLLEY_ROCKETS) {
        // Set anew for each further rocket, so the pause runs from the last one: if the third shot
        // is chosen at time 10, no new volley starts until after 13.
        self->wait = level.time + VOLLEY_PAUSE;
        Animate(self, saved<cd_move_attack>);
        return;
    }

    // Needs a clear line from eye to eye that ends on the enemy itself. It is false for an enemy
    // that is not a player, so only a player is charged or draws a new volley.
    const bool player_exposed =
        enemy->client && TraceLine(EyePosition(self), EyePosition(enemy), self, TRACEMASK_SHOT).ent == enemy;
    const bool reloaded = level.time > self->wait && level.time > self->timestamp;
    if (EnemyDistance(self) >= VOLLEY_RANGE) {
        // An exposed player is charged about 70% of the time. Otherwise the super stalks at the
        // slower look pace.
        AnimateEither(self, frandom() >= 0.3f && player_exposed, saved<cd_move_run>, saved<cd_move_look>);
    } else if (player_exposed && reloaded && infront(self, enemy) && visible(self, enemy)) {
        // Begins a new volley; the move below fires its first rocket and raises style to 1.
        self->style = 0;
        Animate(self, saved<cd_move_attack>);
    } else {
        cd_look(self);
    }
}

constexpr auto cd_frames_pain1 = Frames<53, 56>(ai_move, {-3, 1, 1, 0});
constexpr mmove_t cd_move_pain1 = Move(cd_frames_pain1, cd_walk);

// Flinches only at a hit above 30 that finds its health under 3000 of the full 4000: 31 damage at
// 2999 will do, 30 damage or a health of 3000 will not. Six seconds replace Bellow's usual three.
void cd_pain(edict_t* self, edict_t*, float, int damage) {
    Bellow(self, damage > 30 && self->health < 3000, {SOUND_SIGHT, saved<cd_move_pain1>}, 6);
}

// Each death calls BossExplode on its last frame and names no end function, so that call must stay
// on the final frame if the range changes.
constexpr auto cd_frames_death1 = Frames<128, 133>(ai_move, {0, 0, -6, -3, -1, 0}).On(133, BossExplode);
constexpr mmove_t cd_move_death1 = Move(cd_frames_death1);

constexpr auto cd_frames_death2 = Frames<134, 139>(ai_move, {0, 0, 6, 3, 1, 0}).On(139, BossExplode);
constexpr mmove_t cd_move_death2 = Move(cd_frames_death2);

constexpr auto cd_frames_death3 = Frames<140, 147>(ai_move, {0, 0, -4, 4, -3, -3, 0, 0}).On(147, BossExplode);
constexpr mmove_t cd_move_death3 = Move(cd_frames_death3);

// A super already marked dead ignores further hits, which would otherwise start another death over
// the first. The damage is not looked at.
void cd_die(edict_t* self, edict_t*, edict_t*, int, const vec3_t&) {
    constexpr animation_t DEATHS[] = {saved<cd_move_death3>, saved<cd_move_death2>, saved<cd_move_death1>};
    if (self->deadflag != DEADSTATE_DEAD) {
        BeginBossDeath(self);
        React(self, {SOUND_DEATH, DEATHS[RandomThird()], SNDATTN_NONE});
    }
}

constexpr monster_kind_t SUPER = {
    .spawn = SP_monster_ulk2_super,
    .model = "models/monsters/ulk2/super/tris.md2",
    .model2 = "models/monsters/ulk2/super/weapon.md2",
    .sounds = {SOUND_DEATH, SOUND_SIGHT, SOUND_STEP1, SOUND_STEP2},
    .box = {{-40, -40, -24}, {40, 40, 92}},
    .health = 4000,
    .gib_health = -666,
    .mass = 800,
    .flags = ENTFLAG_ULK2_HEAVY | ENTFLAG_NO_KNOCKBACK | ENTFLAG_LAVA_IMMUNE | ENTFLAG_SLIME_IMMUNE,
    .registered_in_deathmatch = true,
    .stand = saved<cd_stand>,
    .walk = saved<cd_walk>,
    .run = saved<cd_run>,
    .search = saved<cd_look>,
    .sight = saved<cd_sight>,
    .attack = saved<cd_attack>,
    .pain = saved<cd_pain>,
    .die = saved<cd_die>,
};

}  // namespace

void SP_monster_ulk2_super(edict_t* self) {
    if (SpawnMonster(self, SUPER)) {
        // The volley must start empty. Then the first call of cd_attack with an enemy fires at
        // once, without the tests that a later volley has to pass.
        self->style = 0;
    }
}

// The salute replaces whatever move is playing and ends in the walk; style is left alone, so an
// interrupted volley resumes from there.
void cyberdemon_salute(edict_t* self) {
    // A twin keeps the super's class name, and a rocket may outlive the one who fired it.
    if (self->die == cd_die && self->health > 0) {
        Animate(self, saved<cd_move_salute>);
    }
}
