// A friendly little fellow who waves until a player comes to take his raygun, and who uses it on those who hurt him.
#include "monsters/m_ulk0_zink.h"

#include "generations/g_dyxweap.h"
#include "monsters/m_common.h"
#include "monsters/m_ulk.h"
#include "player/g_itemlist.h"

namespace {

constexpr char SOUND_DEATH[] = "misc/fhit3.wav";
constexpr char SOUND_RAYGUN[] = "ulk3weapons/lightning/lstart.wav";

constexpr gib_list_t GIBS = {
    .sound = ULK2_SOUND_GIB,
    .attenuation = SNDATTN_IDLE,
    .pieces = FLESH_GIBS.pieces,
    .head = {GIB_MEAT},
};

// All of his kind in a level share one gun and one temper. They are kept in members that the world entity has no other
// use for, where a level save holds them.
int& HasGun() {
    // Callers write through the reference as well, as in HasGun() = false. The int holds 0 or 1.
    return World()->count;
}

int& PissedOff() {
    return World()->radius_dmg;
}

// The reach is a cube and not a ball: a player at an offset of (60, 60, 60), about 104 units away,
// is within it, while one at (64, 0, 0) is not.
bool IsWithinArmsReach(const edict_t* self, const edict_t* player) {
    constexpr float REACH = 64;
    const vec3_t offset = player->s.origin - self->s.origin;
    return std::abs(offset.x) < REACH && std::abs(offset.y) < REACH && std::abs(offset.z) < REACH;
}

void ulk0_zink_search_player(edict_t* self) {
    // Once the gun is gone or one of them has been hurt, no player is given anything.
    if (!HasGun() || PissedOff()) {
        return;
    }
    for (edict_t* player : ClientsInUse()) {
        // The first player in client order who fits gets the gun, not the nearest. The dead and
        // those who already have a raygun are passed over.
        if (player->client->pers.health > 0 && IsWithinArmsReach(self, player) && Inventory(player, ITEM_RAYGUN) == 0) {
            // Clearing the shared flag and leaving at once keeps the one gun from going to two
            // players.
            HasGun() = false;
            Inventory(player, ITEM_RAYGUN) = 1;
            player->client->newweapon = GetItemByIndex(ITEM_RAYGUN);
            return;
        }
    }
}

// Declared ahead because the animations name these functions as their end calls, while the
// functions name the animations.
think_fn ulk0_zink_stand, ulk0_zink_attack;

// The search hangs on the last frame, so a player has to be near when a wave ends; passing by in
// the middle of one gives nothing.
constexpr auto ulk0_zink_frames_wave = Frames<0, 41>(ai_stand).On(41, ulk0_zink_search_player);
constexpr mmove_t ulk0_zink_move_wave = Move(ulk0_zink_frames_wave, ulk0_zink_stand);

constexpr auto ulk0_zink_frames_guntaken = Frames<42, 71>(ai_stand);
// There is no end call here, so the animation itself never leads back to the wave.
constexpr mmove_t ulk0_zink_move_guntaken = Move(ulk0_zink_frames_guntaken);

void ulk0_zink_stand(edict_t* self) {
    // This is asked again after every wave, so he also notices when another of his kind has given
    // the gun away.
    AnimateEither(self, HasGun(), saved<ulk0_zink_move_wave>, saved<ulk0_zink_move_guntaken>);
}

void ulk0_zink_fire(edict_t* self) {
    if (EnemyOf(self)) {
        PlaySound(self, SNDCHAN_WEAPON, SOUND_RAYGUN);
        zink_fire_raygunshot(self, self->s.origin, AimAtEye(self, self->s.origin), 23, 400);
    }
}

constexpr auto ulk0_zink_frames_attack = Frames<78, 88>(ai_charge).On(82, ulk0_zink_fire);
// The attack is its own end call, so one shot follows another, one per 11 frames, for as long as
// the gun is there.
constexpr mmove_t ulk0_zink_move_attack = Move(ulk0_zink_frames_attack, ulk0_zink_attack);

void ulk0_zink_attack(edict_t* self) {
    AnimateEither(self, HasGun(), saved<ulk0_zink_move_attack>, saved<ulk0_zink_move_guntaken>);
}

// Without his gun he just stands, however angry he is.
void ulk0_zink_run(edict_t* self) {
    if (PissedOff() && HasGun()) {
        Animate(self, saved<ulk0_zink_move_attack>);
    } else {
        ulk0_zink_stand(self);
    }
}

// Without the gun, and with it.
constexpr auto ulk0_zink_frames_painwog = Frames<72, 74>(ai_stand);
// Without the gun the pain leads back to standing; with it, in the animation below, it leads
// straight to shooting.
constexpr mmove_t ulk0_zink_move_painwog = Move(ulk0_zink_frames_painwog, ulk0_zink_stand);

constexpr auto ulk0_zink_frames_painwg = Frames<75, 77>(ai_stand);
constexpr mmove_t ulk0_zink_move_painwg = Move(ulk0_zink_frames_painwg, ulk0_zink_attack);

void ulk0_zink_pain(edict_t* self, edict_t*, float, int) {
    // The temper is lost before the pain test, so even a hit that comes too soon for a flinch
    // angers all of his kind and ends the search for a taker.
    PissedOff() = true;
    if (!BeginPain(self)) {
        return;
    }
    // Only one who can shoot back stops being friendly. Unlike the temper the flag belongs to him
    // alone, so the others keep theirs until they are hurt themselves.
    if (HasGun()) {
        self->monsterinfo.aiflags &= ~AIFLAG_FRIENDLY;
    }
    AnimateEither(self, HasGun(), saved<ulk0_zink_move_painwg>, saved<ulk0_zink_move_painwog>);
}

constexpr auto ulk0_zink_frames_death = Frames<89, 98>(ai_move);
constexpr mmove_t ulk0_zink_move_death = Move(ulk0_zink_frames_death, M_Dead);

void ulk0_zink_die(edict_t* self, edict_t*, edict_t*, int damage, const vec3_t&) {
    // The skin changes only when Fall reports true; otherwise it stays as it was.
    if (Fall(self, damage, GIBS, {SOUND_DEATH, saved<ulk0_zink_move_death>, SNDATTN_IDLE})) {
        self->s.skinnum = 1;
    }
}

// Walk is the same call as stand, so he never leaves his place, and his great mass keeps blows
// from pushing him off it.
constexpr monster_kind_t ZINK = {
    .spawn = SP_misc_ulk0_zink,
    .model = "models/monsters/ulk0/zink/tris.md2",
    .sounds = {SOUND_DEATH, SOUND_RAYGUN},
    .box = {{-8, -8, -24}, {8, 8, 8}},
    .health = 100,
    .gib_health = -100,
    .mass = 100000,
    .aiflags = AIFLAG_FRIENDLY,
    .first_move = saved<ulk0_zink_move_wave>,
    .stand = saved<ulk0_zink_stand>,
    .walk = saved<ulk0_zink_stand>,
    .run = saved<ulk0_zink_run>,
    .attack = saved<ulk0_zink_attack>,
    .pain = saved<ulk0_zink_pain>,
    .die = saved<ulk0_zink_die>,
};

}  // namespace

void SP_misc_ulk0_zink(edict_t* self) {
    // Each successful spawn resets the state for all of his kind, giving them the gun and a calm
    // temper. A failed one must not touch the world's members, hence the test.
    if (SpawnMonster(self, ZINK)) {
        HasGun() = true;
        PissedOff() = false;
    }
}
