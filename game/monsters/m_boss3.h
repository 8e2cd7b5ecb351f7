/*
 * Declares the scripted figure's spawn function; edict_t stays incomplete here.
 */
#pragma once

struct edict_t;

void SP_monster_boss3_stand(edict_t* self);
