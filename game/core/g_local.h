// The game's records and the globals that hold them. Saves are images of these records, so the order and width of
// their members is a file format.
#pragma once

#include "core/g_defs.h"
#include "core/g_saved.h"
#include "core/game.h"

using think_fn = void(edict_t* self);
using blocked_fn = void(edict_t* self, edict_t* other);
// A contact without a plane or a surface is given NO_PLANE and NO_SURFACE.
using touch_fn = void(edict_t* self, edict_t* other, const cplane_t& plane, const csurface_t& surf);
// The activator may be null.
using use_fn = void(edict_t* self, edict_t* other, edict_t* activator);
using pain_fn = void(edict_t* self, edict_t* other, float kick, int damage);
using die_fn = void(edict_t* self, edict_t* inflictor, edict_t* attacker, int damage, const vec3_t& point);
using dodge_fn = void(edict_t* self, edict_t* attacker, float eta);
using sight_fn = void(edict_t* self, edict_t* other);
using checkattack_fn = bool(edict_t* self);
using ai_fn = void(edict_t* self, float dist);

inline constexpr cplane_t NO_PLANE{};
inline constexpr csurface_t NO_SURFACE{};

struct gitem_armor_t {
    int base_count;
    int max_count;
    float normal_protection;
    float energy_protection;
    int armor;  // ARMORKIND_*
};

struct gitem_t {
    const char* classname;
    bool (*pickup)(edict_t* ent, edict_t* other);
    void (*use)(edict_t* ent, const gitem_t* item);
    void (*drop)(edict_t* ent, const gitem_t* item);
    void (*weaponthink)(edict_t* ent);
    const char* pickup_sound;
    const char* world_model;
    effects_t world_model_flags;
    const char* view_model;
    const char* icon;
    const char* pickup_name;
    int count_width;
    int quantity;      // ammunition: per pickup; weapons: per shot; others: seconds until it comes back
    const char* ammo;  // pickup name of a weapon's ammunition
    itemflags_t flags;
    int weapmodel;  // what others see in the player's hands
    const gitem_armor_t* info;
    int tag;  // AMMO_* or ARMORKIND_*
    const char* precaches;
};

// Lasts as long as the game.
struct game_locals_t {
    char helpmessage1[512];
    char helpmessage2[512];
    int helpchanged;
    gclient_t* clients;
    char spawnpoint[512];
    int maxclients;
    int maxentities;
    int serverflags;  // cross-level trigger bits
    int num_items;
    qboolean autosaved;
};

// Cleared at every map start.
struct level_locals_t {
    int framenum;
    float time;

    char level_name[MAX_QPATH];
    char mapname[MAX_QPATH];
    char nextmap[MAX_QPATH];

    float intermissiontime;  // 0 outside an intermission
    const char* changemap;
    int exitintermission;
    vec3_t intermission_origin;
    vec3_t intermission_angle;

    edict_t* sight_client;  // the one client that monsters look for this frame
    edict_t* sight_entity;
    int sight_entity_framenum;
    edict_t* sound_entity;
    int sound_entity_framenum;
    edict_t* sound2_entity;
    int sound2_entity_framenum;

    int pic_health;

    int total_secrets, found_secrets;
    int total_goals, found_goals;
    int total_monsters, killed_monsters;

    edict_t* current_entity;
    int body_que;
    int power_cubes;
    int game;  // the map's generation
};

// The keys of the entity being spawned that are not members of an entity.
struct spawn_temp_t {
    const char* sky;
    float skyrotate;
    vec3_t skyaxis;
    const char* nextmap;
    int lip;
    int distance;
    int height;
    const char* noise;
    float pausetime;
    const char* item;
    const char* gravity;
    float minyaw, maxyaw;
    float minpitch, maxpitch;
};

// What a brush does at the end of a move.
using arrival_t = saved_ptr<think_fn, ROLE_ARRIVAL>;

struct moveinfo_t {
    vec3_t start_origin, start_angles;
    vec3_t end_origin, end_angles;
    int sound_start, sound_middle, sound_end;
    float accel, speed, decel;
    float distance;
    float wait;

    movestate_t state;
    vec3_t dir;
    float current_speed, move_speed, next_speed;
    float remaining_distance, decel_distance;
    arrival_t endfunc;
};

struct mframe_t {
    ai_fn* aifunc;
    float dist;
    think_fn* thinkfunc;
};

struct mmove_t {
    int firstframe;
    int lastframe;
    const mframe_t* frame;
    think_fn* endfunc;  // without one the animation loops
};

struct monsterinfo_t {
    saved_ptr<const mmove_t> currentmove;
    aiflags_t aiflags;
    int nextframe;
    float scale;

    saved_ptr<think_fn, ROLE_STAND> stand;
    saved_ptr<think_fn, ROLE_IDLE> idle;
    saved_ptr<think_fn, ROLE_SEARCH> search;
    saved_ptr<think_fn, ROLE_WALK> walk;
    saved_ptr<think_fn, ROLE_RUN> run;
    saved_ptr<dodge_fn> dodge;
    saved_ptr<think_fn, ROLE_ATTACK> attack;
    saved_ptr<think_fn, ROLE_MELEE> melee;
    saved_ptr<sight_fn, ROLE_SIGHT> sight;
    saved_ptr<checkattack_fn> checkattack;

    float pausetime;
    float attack_finished;
    vec3_t saved_goal;
    float search_time;
    float trail_time;
    vec3_t last_sighting;
    attackstate_t attack_state;
    int lefty;
    float idle_time;
    int linkcount;

    powerarmorkind_t power_armor_type;
    int power_armor_power;
};

// Kept across levels.
struct client_persistant_t {
    char userinfo[MAX_INFO_STRING];
    char netname[16];
    handedness_t hand;
    qboolean connected;

    int health, max_health;
    entflags_t savedFlags;

    int selected_item;  // -1 for none
    int inventory[MAX_ITEMS];
    int max_bullets, max_shells, max_rockets, max_grenades, max_cells, max_slugs;
    const gitem_t* weapon;
    const gitem_t* lastweapon;

    int power_cubes;
    int score;
    int game_helpchanged, helpchanged;
    qboolean spectator;  // wants to watch
    int levels;
};

// Kept across deaths.
struct client_respawn_t {
    client_persistant_t coop_respawn;
    int enterframe;
    int score;
    vec3_t cmd_angles;
    qboolean spectator;  // is watching
    qboolean voted;

    team_t team;
    spawnstate_t state;
    player_class_t player_class;
    player_class_t player_next_class;

    float ctf_lasthurtcarrier, ctf_lastreturnedflag, ctf_flagsince, ctf_lastfraggedcarrier;
    qboolean id_state;
};

struct arena_link_t {
    void* it;
    arena_link_t* next;
    arena_link_t* prev;
};

// All but pers and resp is cleared at every spawn.
struct gclient_t : gclient_shared_t {
    client_persistant_t pers;
    client_respawn_t resp;
    pmove_state_t old_pmove;

    qboolean showscores, showinventory, showhelp, showhelpicon;

    int ammo_index;
    clientbuttons_t buttons, oldbuttons, latched_buttons;
    qboolean weapon_thunk;
    const gitem_t* newweapon;

    // Summed over a frame, so that a shotgun blast gives one big kick.
    int damage_armor, damage_parmor, damage_blood, damage_knockback;
    vec3_t damage_from;
    float killer_yaw;

    weaponstate_t weaponstate;
    vec3_t kick_angles, kick_origin;
    float v_dmg_roll, v_dmg_pitch, v_dmg_time;
    float fall_time, fall_value;
    float damage_alpha, bonus_alpha;
    vec3_t damage_blend;
    vec3_t v_angle;  // the aim
    float bobtime;
    vec3_t oldviewangles, oldvelocity;

    float next_drown_time;
    int old_waterlevel;
    int breather_sound;
    int machinegun_shots;

    int anim_end;
    animprio_t anim_priority;
    qboolean anim_duck, anim_run;

    // Frame numbers, not times.
    float quad_framenum, invincible_framenum, breather_framenum, enviro_framenum;

    qboolean grenade_blew_up;
    float grenade_time;
    int silencer_shots;
    int weapon_sound;
    float pickup_msg_time;

    float flood_locktill;
    float flood_when[10];
    int flood_whenhead;

    float respawn_time;
    edict_t* chase_target;

    edict_t* ctf_grapple;
    grapplestate_t ctf_grapplestate;
    float ctf_grapplereleasetime;
    float ctf_regentime, ctf_techsndtime, ctf_lasttechmsg;

    qboolean showmenu;
    arena_link_t menulist;  // head of the stack of open menus
    arena_link_t* curmenulink;
    arena_link_t* selected;

    int chasetoggle;
    edict_t* chasecam;
    edict_t* oldplayer;  // the body that others see while the camera is on

    float invis_framenum;
    float oldweapon;  // a time mark of the generation weapons
    float super_damage_finished;
    float dlastsound, dlastfallsound, lastfiretime;
    float dlasttouchsound;

    float lastmenuframe;
    char menu[MAX_LAYOUT];  // the status bar last sent to this client
    qboolean random_class;

    int reserved;  // fills the record to its size in a save
};

// Slot 0 is the world, then come the clients, then the body queue; none of these is ever freed.
struct edict_t : edict_shared_t {
    movetype_t movetype;
    entflags_t flags;

    const char* model;
    float freetime;

    const char* message;
    const char* classname;
    int spawnflags;  // each class of entity names its own bits
    float timestamp;

    float angle;
    const char* target;
    const char* targetname;
    const char* killtarget;
    const char* team;
    const char* pathtarget;
    const char* deathtarget;
    const char* combattarget;
    edict_t* target_ent;

    float speed, accel, decel;
    vec3_t movedir;
    vec3_t pos1, pos2;

    vec3_t velocity, avelocity;
    int mass;
    float air_finished;
    float gravity;  // a factor

    edict_t* goalentity;
    edict_t* movetarget;
    float yaw_speed, ideal_yaw;

    float nextthink;  // 0 for never
    saved_ptr<think_fn, ROLE_PRETHINK> prethink;
    saved_ptr<think_fn> think;
    saved_ptr<blocked_fn> blocked;
    saved_ptr<touch_fn> touch;
    saved_ptr<use_fn> use;
    saved_ptr<pain_fn> pain;
    saved_ptr<die_fn> die;

    float touch_debounce_time, pain_debounce_time, damage_debounce_time, fly_sound_debounce_time, last_move_time;

    int health, max_health, gib_health;
    deadstate_t deadflag;
    int show_hostile;  // a time in whole seconds
    float powerarmor_time;

    const char* map;

    int viewheight;
    takedamage_t takedamage;
    int dmg, radius_dmg;
    float dmg_radius;
    int sounds;
    int count;

    edict_t* chain;
    edict_t* enemy;
    edict_t* oldenemy;
    edict_t* activator;
    edict_t* groundentity;
    int groundentity_linkcount;
    edict_t* teamchain;
    edict_t* teammaster;

    edict_t* mynoise;
    edict_t* mynoise2;
    int noise_index, noise_index2;
    float volume, attenuation;

    float wait, delay, random;
    float teleport_time;

    contents_t watertype;
    int waterlevel;  // 0 dry, 1 feet, 2 waist, 3 under

    vec3_t move_origin, move_angles;
    int light_level;
    int style;

    const gitem_t* item;

    moveinfo_t moveinfo;
    monsterinfo_t monsterinfo;

    qboolean is_bot;
    qboolean is_jumping;
    vec3_t move_vector;
    float next_move_time, wander_timeout, suicide_timeout;
    int current_node, goal_node, next_node;
    int node_timeout;
    int last_node;
    int tries;
    botstate_t state;

    int chasedist1, chasedist2;
};

static_assert(std::is_trivial_v<edict_t> && std::is_trivial_v<gclient_t>);
static_assert(sizeof(void*) != 4 || sizeof(edict_t) == 960);
static_assert(sizeof(void*) != 4 || sizeof(gclient_t) == 5348);
static_assert(sizeof(void*) != 4 || sizeof(level_locals_t) == 308);
static_assert(sizeof(void*) != 4 || sizeof(game_locals_t) == 1564);

extern game_import_t gi;
extern game_export_t globals;

extern game_locals_t game;
extern level_locals_t level;
extern spawn_temp_t st;
extern edict_t* g_edicts;
