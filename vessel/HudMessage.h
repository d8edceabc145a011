// HudMessage: the one-line pilot message drawn over the heads-up display.
#pragma once

const double HUD_MESSAGE_SECONDS = 15.0; // display time of every new message [s]

struct HudMessage {
    char text[256];  // terminated, at most 255 characters
    double timeLeft; // [s] still to be shown; 0 or less: nothing drawn
};
