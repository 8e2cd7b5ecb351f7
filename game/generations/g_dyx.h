// The game modes: their set-up, the team scores and the limits that end a level.
#pragma once

#include "core/g_local.h"

struct generations_game {
    int team1, team2, team3, team4;      // frags, summed every frame
    int total1, total2, total3, total4;  // captures
    float last_flag_capture;
    team_t last_capture_team;
};

inline generations_game gengame;

void GenInit();
void DYXCalculateTeamScores();

// True when a team has reached the limit; the winner is announced.
bool GenCheckRBCTFRules();
bool GenCheckTeamRules();
