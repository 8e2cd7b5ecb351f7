/*
 * Shows a player from outside by means of two extra entities, a camera that trails him and a body
 * that stands in for him. ChasecamStart makes both and stores them in his client; after that
 * ChasecamTrack steers the camera and CheckChasecam_Viewent copies the player's state to the body.
 * The stored pointers can outlive their entities, so use, class and owner are checked before
 * either is freed. ChasecamRemove hands the looks back and then releases the pair, and
 * ChasecamRestore joins it again after a load.
 */
#include "generations/p_dyxcam.h"

#include <algorithm>
#include <memory>

#include "core/g_cvars.h"
#include "core/g_print.h"
#include "core/g_trace.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "generations/g_dyxclass.h"
#include "player/g_chase.h"
#include "player/p_looks.h"

namespace {

constexpr char CAMERA_CLASS[] = "chasecam";
constexpr char BODY_CLASS[] = "chasebody";

// Upper bound of chasedist1, the distance behind the player that is tried next.
constexpr int FARTHEST = 90;
constexpr float RISE = 20;
// Looking 45 degrees down lifts the wished position by 9 units along the view's up axis; looking
// up lowers it.
constexpr float RISE_PER_DEGREE = 0.2f;
constexpr float WALL_GAP = 2;
constexpr vec3_t HEADROOM = {0, 0, 32};
constexpr float TOO_CLOSE = 20;
constexpr float STIFFEST = 5.2f;

// By player number. They are owned here, so that none is lost with an entity or a cleared client record.
std::unique_ptr<gclient_t> body_clients[MAX_CLIENTS];

// A stored pointer may lead to a slot that has been freed and used again. The tests together keep
// a stranger's entity from being freed or overwritten, and null gives false.
bool BelongsTo(const edict_t* ent, const char* classname, const edict_t* player) {
    return ent && ent->inuse && HasClassname(ent, classname) && ent->owner == player;
}

trace_t TraceView(const edict_t* player, const vec3_t& start, const vec3_t& end) {
    return TraceLine(start, end, player, TRACEMASK_SHOT);
}

// Behind and above the player, as far as the walls allow. The distance that they allow is noted.
vec3_t FindGoal(edict_t* camera, const edict_t* player) {
    const vec3_t& view = player->client->v_angle;
    const axes_t axes = AngleVectors(view);
    const vec3_t wish = player->s.origin - axes.forward * static_cast<float>(camera->chasedist1) + vec3_t{0, 0, RISE} +
                        axes.up * (view[PITCH] * RISE_PER_DEGREE);

    const vec3_t reach = TraceView(player, player->s.origin, wish).endpos;
    // Measured along the slanted line, rise included: 90 back and 20 up give 92 in the open, which
    // ChasecamTrack brings down to 90. With a wall 40 units away it becomes 40.
    camera->chasedist1 = Truncate(Distance(player->s.origin, reach));

    // Two units along the view take the goal off the surface that the trace met.
    const vec3_t goal = reach + axes.forward * WALL_GAP;
    // The goal needs 32 free units above it. With a ceiling 10 units up, the trace ends there and
    // the goal drops by 22.
    const trace_t ceiling = TraceView(player, goal, goal + HEADROOM);
    return ceiling.fraction < 1 ? ceiling.endpos - HEADROOM : goal;
}

// The camera hangs on a spring that stiffens as it is stretched.
vec3_t VelocityTowards(const edict_t* camera, const vec3_t& goal) {
    vec3_t dir = goal - camera->s.origin;
    // VectorNormalize returns the length and leaves dir as a unit vector, which the last line
    // relies on.
    const float distance = std::trunc(VectorNormalize(dir));
    // A distance of 10 gives stiffness 4 and speed 40; 50 reaches the limit of 5.2 and gives 260.
    // Below 5 units the stiffness is 1, and below one unit the truncated distance is 0, which
    // stops the camera.
    const float stiffness = std::clamp(std::trunc(distance * 0.4f), 1.0f, STIFFEST);
    // Nearer than 20 units to the player, the camera moves at double speed to clear his view.
    const bool is_in_the_way = Distance(camera->owner->s.origin, camera->s.origin) < TOO_CLOSE;
    return dir * (distance * stiffness * (is_in_the_way ? 2.0f : 1.0f));
}

// The client's pointer decides: a camera that its player no longer names frees itself, so clearing
// the pointer is enough to be rid of it.
void ChasecamTrack(edict_t* camera) {
    const edict_t* player = camera->owner;
    if (!player || !IsClientSlot(player) || player->client->chasecam != camera) {
        G_FreeEdict(camera);
        return;
    }

    const vec3_t goal = FindGoal(camera, player);
    // On a clear line the spring pulls the camera along. With something in between it could not
    // fly there, so it is put on the goal directly.
    if (TraceView(player, camera->s.origin, goal).fraction == 1) {
        camera->s.angles = player->s.angles;
        camera->velocity = VelocityTowards(camera, goal);
    } else {
        camera->s.origin = goal;
    }
    // The next round tries one unit more, up to 90. Pressed to 40 by a wall, the camera tries 41
    // and so moves out again when there is room.
    camera->chasedist1 = std::min(camera->chasedist1, FARTHEST - 1) + 1;
}

// The body has a client record of its own, made at the first call and kept until release, so it
// does not share the player's.
void Mirror(const edict_t* player, edict_t* body) {
    std::unique_ptr<gclient_t>& record = body_clients[PlayerNumberOf(player)];
    if (!record) {
        record = std::make_unique<gclient_t>();
    }
    body->client = record.get();
    body->s = player->s;
    // The copied state carries the player's entity number, and the body must go by its own slot.
    // Linking comes last, when the new position is in place.
    body->s.number = SlotOf(body);
    body->velocity = player->velocity;
    gi.linkentity(body);
}

// Slots of players and of the body queue are passed over. The first match wins.
edict_t* FindOwned(const char* classname, const edict_t* player) {
    for (edict_t* ent : EntitiesOfClass(classname)) {
        if (BelongsTo(ent, classname, player) && SlotOf(ent) > game.maxclients + BODY_QUEUE_SIZE) {
            return ent;
        }
    }
    return nullptr;
}

void Forget(gclient_t* client) {
    client->chasecam = client->oldplayer = nullptr;
    client->chasetoggle = 0;
}

}  // namespace

bool IsChasecam(const edict_t* ent) {
    return ent->prethink == ChasecamTrack;
}

void Cmd_Chasecam_Toggle(edict_t* ent) {
    if (IsOnlooker(ent)) {
        ToggleChase(ent);
        return;
    }
    // One who has a class but still waits for a team has no body to show.
    if (ent->deadflag || ClassOf(ent) <= NO_CLASS || ent->solid == SOLID_NOT) {
        return;
    }

    if (ent->client->chasetoggle) {
        safe_cprintf(ent, PRINTLVL_HIGH, "Leaving Chasecam mode.\n");
        ChasecamRemove(ent);
    } else {
        safe_cprintf(ent, PRINTLVL_HIGH, "Starting Chasecam mode.\n");
        ChasecamStart(ent);
    }
}

// Expects a player without a camera, since the stored pointers are overwritten without a look at
// the old ones.
void ChasecamStart(edict_t* ent) {
    edict_t* camera = G_Spawn();
    camera->classname = CAMERA_CLASS;
    camera->owner = ent;
    camera->movetype = MOVETYPE_FLYMISSILE;
    camera->s.origin = ent->s.origin;
    camera->s.angles = ent->s.angles;
    camera->prethink = saved<ChasecamTrack>;

    // The body takes the player's looks at once: it may have to hand them back within this frame.
    edict_t* body = G_Spawn();
    body->classname = BODY_CLASS;
    body->owner = ent;
    Mirror(ent, body);

    gclient_t* client = ent->client;
    client->chasetoggle = 1;
    client->chasecam = camera;
    client->oldplayer = body;
    // Hides the gun in the view until ChasecamRemove calls ShowViewWeapon.
    client->ps.gunindex = 0;
    if (IsSinglePlayer()) {
        client->ps.pmove.pm_flags |= PMFLAG_NO_PREDICTION;
    }
    ent->svflags |= SVFLAG_NOT_SENT;
}

// The looks must be read before ChasecamRelease frees the body. If the body is already gone, the
// player's models stay as they are.
void ChasecamRemove(edict_t* ent) {
    gclient_t* client = ent->client;
    ShowViewWeapon(client);
    if (const edict_t* body = client->oldplayer; BelongsTo(body, BODY_CLASS, ent)) {
        ent->s.modelindex = body->s.modelindex;
        ent->s.modelindex2 = body->s.modelindex2;
        ent->s.modelindex3 = body->s.modelindex3;
    }
    if (!IsDeathmatch()) {
        client->ps.pmove.pm_flags &= ~PMFLAG_NO_PREDICTION;
    }
    // A spectator stays unseen even after the camera is gone.
    if (!client->resp.spectator) {
        ent->svflags &= ~SVFLAG_NOT_SENT;
    }
    ChasecamRelease(ent);
}

void CheckChasecam_Viewent(edict_t* ent) {
    const gclient_t* client = ent->client;
    if (!client->pers.spectator && client->chasetoggle && BelongsTo(client->oldplayer, BODY_CLASS, ent)) {
        Mirror(ent, client->oldplayer);
    }
}

// The body goes before its record, so that no live body points to a deleted one. A second call
// finds null pointers and frees nothing.
void ChasecamRelease(edict_t* ent) {
    gclient_t* client = ent->client;
    if (BelongsTo(client->oldplayer, BODY_CLASS, ent)) {
        G_FreeEdict(client->oldplayer);
    }
    if (BelongsTo(client->chasecam, CAMERA_CLASS, ent)) {
        G_FreeEdict(client->chasecam);
    }
    body_clients[PlayerNumberOf(ent)].reset();
    Forget(client);
}

// Frees records and clears pointers but no entities; a camera that still runs then fails its own
// test and goes. The client array may be absent, hence the null test.
void ChasecamReleaseAll() {
    for (std::unique_ptr<gclient_t>& record : body_clients) {
        record.reset();
    }
    for (int i = 0; game.clients && i < game.maxclients; i++) {
        Forget(&game.clients[i]);
    }
}

// Both halves must be found for a player to get his camera back. Mirror also gives the body its
// client, which the last loop takes as the sign of a claimed body, so the players must come first.
void ChasecamRestore() {
    for (edict_t* player : ClientsInUse()) {
        edict_t* camera = FindOwned(CAMERA_CLASS, player);
        edict_t* body = FindOwned(BODY_CLASS, player);
        if (camera && body) {
            player->client->chasetoggle = 1;
            player->client->chasecam = camera;
            player->client->oldplayer = body;
            Mirror(player, body);
        }
    }
    // A camera that nobody has claimed removes itself, but a body would stand for ever.
    for (edict_t* body : EntitiesOfClass(BODY_CLASS)) {
        if (!body->client) {
            G_FreeEdict(body);
        }
    }
}
