// What the bots' tests share.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "bots/bot_ai.h"
#include "bots/bot_nodes.h"
#include "core/g_utils.h"
#include "core/q_math.h"
#include "tests/support/game_test.h"

class BotTest : public GameTest {
protected:
    // Broadcasts reach the console only on a dedicated server.
    static Mode Dedicated(Mode mode = Deathmatch()) { return mode.Set("dedicated", 1); }

    // From the highest slot down, which is the order in which they were added.
    static std::vector<edict_t*> Bots() {
        std::vector<edict_t*> bots = FindAll("bot");
        std::reverse(bots.begin(), bots.end());
        return bots;
    }

    static std::vector<std::string> BotNames() {
        std::vector<std::string> names;
        for (const edict_t* bot : Bots()) {
            names.emplace_back(bot->client->pers.netname);
        }
        return names;
    }

    // A bot that has appeared and has yet to think, at rest, facing along +x and about to look for a goal.
    edict_t* BotAt(const vec3_t& origin, const std::string& words = "Bot male/grunt") {
        Console("sv addbot " + words);
        edict_t* bot = Bots().back();
        FramesUntil([&] { return bot->think == BotAI_Think; });
        Place(bot, origin);
        Face(bot, 0);
        bot->state = BOTSTATE_WANDER;
        bot->wander_timeout = 0;
        return bot;
    }

    static int AddNode(const vec3_t& origin, nodetype_t type = NODETYPE_MOVE) {
        nodes[numnodes] = {origin, type};
        return numnodes++;
    }

    // Runs straight for the point until he is about to arrive or has been teleported.
    void RunTo(edict_t* player, float x, float y) {
        player->s.event = EV_NONE;
        FramesUntil([&] {
            const vec3_t way = {x - player->s.origin.x, y - player->s.origin.y, 0};
            Input(player, {.forward = 400, .yaw = vectoyaw(way)});
            return VectorLength(way) < 24 || player->s.event == EV_PLAYER_TELEPORT;
        });
        Input(player, {});
    }
};
