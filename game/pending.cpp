// Do-nothing bodies for what is called but not yet built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
// clang-format off

// player/g_itemlist.h
#include "player/g_itemlist.h"
void InitItems() {}
void SetItemNames() {}
void PrecacheItem(const gitem_t* item) {}
const gitem_t* FindItem(std::string_view pickup_name) { return {}; }
const gitem_t* FindItemByClassname(std::string_view classname) { return {}; }
const gitem_t* GetItemByIndex(int index) { return {}; }
item_id_t ArmorIndex(const edict_t* ent) { return {}; }
powerarmorkind_t PowerArmorType(const edict_t* ent) { return {}; }
const gitem_t itemlist[ITEM_COUNT + 1] = {};

// player/g_items.h
#include "player/g_items.h"
void Touch_Item(edict_t* ent, edict_t* other, const cplane_t& plane, const csurface_t& surf) {}
void GiveAsWorldItem(edict_t* player, const gitem_t* item) {}
bool CanDropItem(const gitem_t* item) { return {}; }
edict_t* Drop_Item(edict_t* ent, const gitem_t* item) { return {}; }

// player/g_ammo.h
#include "player/g_ammo.h"
bool Add_Ammo(edict_t* ent, const gitem_t* item, int count) { return {}; }

// player/g_health.h
#include "player/g_health.h"
void SP_item_health(edict_t* self) {}
void SP_item_health_small(edict_t* self) {}
void SP_item_health_large(edict_t* self) {}
void SP_item_health_mega(edict_t* self) {}
void SP_item_zw_health(edict_t* self) {}
void SP_item_zw_health_large(edict_t* self) {}
void SP_item_zw_health_mega(edict_t* self) {}
void SP_item_d_health(edict_t* self) {}
void SP_item_d_health_small(edict_t* self) {}
void SP_item_d_health_large(edict_t* self) {}
void SP_item_d_health_mega(edict_t* self) {}
void SP_item_ulk1_healthS(edict_t* self) {}
void SP_item_ulk1_healthM(edict_t* self) {}
void SP_item_ulk1_healthL(edict_t* self) {}
void SP_item_ulk1_megahealth(edict_t* self) {}

// player/g_itemspawn.h
#include "player/g_itemspawn.h"
void SpawnItem(edict_t* ent, const gitem_t* item) {}
void SetRespawn(edict_t* ent, float delay) {}

// player/g_combat.h
#include "player/g_combat.h"
void T_Damage(edict_t* targ, edict_t* inflictor, edict_t* attacker, vec3_t dir, vec3_t point, vec3_t normal, int damage, int knockback, dmgflags_t dflags, means_of_death_t mod) {}
void T_RadiusDamage(edict_t* inflictor, edict_t* attacker, float damage, const edict_t* ignore, float radius, means_of_death_t mod) {}
bool CanDamage(const edict_t* targ, const edict_t* inflictor) { return {}; }
bool CheckTeamDamage(const edict_t* targ, const edict_t* attacker) { return {}; }

// player/g_hitscan.h
#include "player/g_hitscan.h"
void fire_bullet(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick, int hspread, int vspread, means_of_death_t mod) {}
void fire_shotgun(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick, int hspread, int vspread, int count, means_of_death_t mod) {}
void fire_rail(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int kick) {}
bool fire_hit(edict_t* self, vec3_t aim, int damage, int kick) { return {}; }

// player/g_weapon.h
#include "player/g_weapon.h"
void fire_blaster(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, effects_t effect, bool hyper) {}
void fire_grenade(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float timer, float damage_radius) {}
void fire_grenade2(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float timer, float damage_radius, bool held) {}
void fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float damage_radius, int radius_damage) {}
void fire_bfg(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, float damage_radius) {}

// player/g_explosion.h
#include "player/g_explosion.h"
void GenGrenExplode(edict_t* ent, const vec3_t& origin) {}
void GenRockExplode(edict_t* ent, const vec3_t& origin) {}

// player/p_weapon.h
#include "player/p_weapon.h"
void Think_Weapon(edict_t* ent) {}
void Weapon_Generic(edict_t* ent, const weapon_frames_t& frames, think_fn* fire) {}
void ChangeWeapon(edict_t* ent) {}
void NoAmmoWeaponChange(edict_t* ent) {}
void ShowGun(edict_t* ent) {}
vec3_t P_ProjectSource(const gclient_t* client, const vec3_t& point, vec3_t distance, const vec3_t& forward, const vec3_t& right) { return {}; }
void PlayerNoise(edict_t* who, const vec3_t& where, playernoise_t type) {}

// generations/g_dyxitems.h
#include "generations/g_dyxitems.h"
const gitem_t* GiveNewItem(const gitem_t* item, player_class_t player_class) { return {}; }

// generations/g_dyxweap.h
#include "generations/g_dyxweap.h"
void zw_explode(edict_t* self) {}
void zw_fire_nail(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, bool super) {}
void zw_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int radius_damage, float radius) {}
void d_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int radius_damage, float radius) {}
void w_fire_rocket(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed, int radius_damage, float radius) {}
void zink_fire_raygunshot(edict_t* self, const vec3_t& start, const vec3_t& dir, int damage, int speed) {}

// bots/bot_spawn.h
#include "bots/bot_spawn.h"
void BotSpawn_InitGame() {}
void BotSpawn_LevelStarted() {}
void BotSpawn_LevelLoaded() {}
void BotSpawn_PlayerEntered() {}
void BotSpawn_VacateSlot(edict_t* ent) {}
void BotSpawn_SpawnBot(const char* team, const char* name, const char* skin, const char* userinfo) {}
void BotSpawn_RemoveBot(const char* name) {}
void BotSpawn_Respawn(edict_t* self) {}

// bots/bot_items.h
#include "bots/bot_items.h"
void BotItem_PlayerAdded(edict_t* ent) {}
void BotItem_PlayerRemoved(edict_t* ent) {}

// bots/bot_nodes.h
#include "bots/bot_nodes.h"
void BotNode_PathMap(edict_t* self) {}
void BotNode_GrapFired(edict_t* hook) {}
void BotNode_SaveNodes() {}

// bots/bot_cmds.h
#include "bots/bot_cmds.h"
bool BotCmd_Commands(edict_t* ent) { return {}; }

// world/g_turret.h
#include "world/g_turret.h"
void SP_turret_breach(edict_t* self) {}
void SP_turret_base(edict_t* self) {}
void SP_turret_driver(edict_t* self) {}

// monsters/m_gladiator.h
#include "monsters/m_gladiator.h"
void SP_monster_gladiator(edict_t* self) {}

// monsters/m_gunner.h
#include "monsters/m_gunner.h"
void SP_monster_gunner(edict_t* self) {}

// monsters/m_infantry.h
#include "monsters/m_infantry.h"
void SP_monster_infantry(edict_t* self) {}

// monsters/m_tank.h
#include "monsters/m_tank.h"
void SP_monster_tank(edict_t* self) {}

// monsters/m_medic.h
#include "monsters/m_medic.h"
void SP_monster_medic(edict_t* self) {}

// monsters/m_flipper.h
#include "monsters/m_flipper.h"
void SP_monster_flipper(edict_t* self) {}

// monsters/m_chick.h
#include "monsters/m_chick.h"
void SP_monster_chick(edict_t* self) {}

// monsters/m_parasite.h
#include "monsters/m_parasite.h"
void SP_monster_parasite(edict_t* self) {}

// monsters/m_flyer.h
#include "monsters/m_flyer.h"
void SP_monster_flyer(edict_t* self) {}

// monsters/m_brain.h
#include "monsters/m_brain.h"
void SP_monster_brain(edict_t* self) {}

// monsters/m_floater.h
#include "monsters/m_floater.h"
void SP_monster_floater(edict_t* self) {}

// monsters/m_hover.h
#include "monsters/m_hover.h"
void SP_monster_hover(edict_t* self) {}

// monsters/m_mutant.h
#include "monsters/m_mutant.h"
void SP_monster_mutant(edict_t* self) {}

// monsters/m_supertank.h
#include "monsters/m_supertank.h"
void SP_monster_supertank(edict_t* self) {}

// monsters/m_boss2.h
#include "monsters/m_boss2.h"
void SP_monster_boss2(edict_t* self) {}

// monsters/m_jorg.h
#include "monsters/m_jorg.h"
void SP_monster_jorg(edict_t* self) {}

// monsters/m_ulk2_super.h
#include "monsters/m_ulk2_super.h"
void SP_monster_ulk2_super(edict_t* self) {}
void cyberdemon_salute(edict_t* self) {}

// monsters/m_ulk2_pinky.h
#include "monsters/m_ulk2_pinky.h"
void SP_monster_ulk2_pinky(edict_t* self) {}

// monsters/m_ulk2_monkey.h
#include "monsters/m_ulk2_monkey.h"
void SP_monster_ulk2_monkey(edict_t* self) {}

// monsters/m_ulk2_dude.h
#include "monsters/m_ulk2_dude.h"
void SP_monster_ulk2_dude(edict_t* self) {}

// monsters/m_ulk2_sarge.h
#include "monsters/m_ulk2_sarge.h"
void SP_monster_ulk2_sarge(edict_t* self) {}

// monsters/m_ulk2_head.h
#include "monsters/m_ulk2_head.h"
void SP_monster_ulk2_head(edict_t* self) {}

// monsters/m_ulk2_skull.h
#include "monsters/m_ulk2_skull.h"
void SP_monster_ulk2_skull(edict_t* self) {}

// monsters/m_ulk2_medic.h
#include "monsters/m_ulk2_medic.h"
void SP_monster_ulk2_medic(edict_t* self) {}

// monsters/m_ulk2_skeleton.h
#include "monsters/m_ulk2_skeleton.h"
void SP_monster_ulk2_skeleton(edict_t* self) {}

// monsters/m_ulk2_commando.h
#include "monsters/m_ulk2_commando.h"
void SP_monster_ulk2_commando(edict_t* self) {}

// monsters/m_ulk2_fatdude.h
#include "monsters/m_ulk2_fatdude.h"
void SP_monster_ulk2_fatdude(edict_t* self) {}

// monsters/m_ulk2_spider.h
#include "monsters/m_ulk2_spider.h"
void SP_monster_ulk2_spider(edict_t* self) {}

// monsters/m_ulk2_skullspawner.h
#include "monsters/m_ulk2_skullspawner.h"
void SP_monster_ulk2_skullspawner(edict_t* self) {}

// monsters/m_ulk2_spiderchild.h
#include "monsters/m_ulk2_spiderchild.h"
void SP_monster_ulk2_spiderchild(edict_t* self) {}

// monsters/m_ulk1_sa.h
#include "monsters/m_ulk1_sa.h"
void SP_monster_ulk1_sa(edict_t* self) {}

// monsters/m_ulk1_ss.h
#include "monsters/m_ulk1_ss.h"
void SP_monster_ulk1_ss(edict_t* self) {}

// monsters/m_ulk1_dog.h
#include "monsters/m_ulk1_dog.h"
void SP_monster_ulk1_dog(edict_t* self) {}

// monsters/m_ulk1_bd19.h
#include "monsters/m_ulk1_bd19.h"
void SP_monster_ulk1_bd19(edict_t* self) {}

// monsters/m_ulk1_officer.h
#include "monsters/m_ulk1_officer.h"
void SP_monster_ulk1_officer(edict_t* self) {}

// monsters/m_ulk1_mutant.h
#include "monsters/m_ulk1_mutant.h"
void SP_monster_ulk1_mutant(edict_t* self) {}

// monsters/m_ulk1_doctor.h
#include "monsters/m_ulk1_doctor.h"
void SP_monster_ulk1_doctor(edict_t* self) {}

// monsters/m_ulk1_commander.h
#include "monsters/m_ulk1_commander.h"
void SP_monster_ulk1_commander(edict_t* self) {}

// monsters/m_ulk1_general.h
#include "monsters/m_ulk1_general.h"
void SP_monster_ulk1_general(edict_t* self) {}

// monsters/m_ulk1_priest.h
#include "monsters/m_ulk1_priest.h"
void SP_monster_ulk1_priest(edict_t* self) {}

// monsters/m_soldier.h
#include "monsters/m_soldier.h"
void SP_monster_soldier_light(edict_t* self) {}
void SP_monster_soldier(edict_t* self) {}
void SP_monster_soldier_ss(edict_t* self) {}

// monsters/m_boss3.h
#include "monsters/m_boss3.h"
void SP_monster_boss3_stand(edict_t* self) {}

// monsters/m_ulk2_uberdog.h
#include "monsters/m_ulk2_uberdog.h"
void SP_monster_ulk2_cu(edict_t* self) {}

// monsters/m_actor.h
#include "monsters/m_actor.h"
void SP_misc_actor(edict_t* self) {}
void SP_target_actor(edict_t* self) {}

// monsters/m_insane.h
#include "monsters/m_insane.h"
void SP_misc_insane(edict_t* self) {}

// monsters/m_ulk0_zink.h
#include "monsters/m_ulk0_zink.h"
void SP_misc_ulk0_zink(edict_t* self) {}

// monsters/m_ulk2_actor.h
#include "monsters/m_ulk2_actor.h"
void SP_misc_ulk2_actor(edict_t* self) {}
