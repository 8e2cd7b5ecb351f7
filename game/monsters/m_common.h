// Everything that a monster is made of. A monster's file includes this and adds only what is its own; m_berserk.cpp is
// the one to read first.
#pragma once

// IWYU pragma: begin_exports
#include "core/g_cvars.h"
#include "core/g_messages.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "monsters/g_ai.h"
#include "monsters/g_aistep.h"
#include "monsters/m_attack.h"
#include "monsters/m_death.h"
#include "monsters/m_frames.h"
#include "monsters/m_react.h"
#include "monsters/m_spawn.h"
// IWYU pragma: end_exports
