// The server console's "sv" commands.
#pragma once

void ServerCommand();
