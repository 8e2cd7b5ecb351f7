// The server frame.
#pragma once

void G_RunFrame();
