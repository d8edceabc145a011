// The pilot's one-line message on the HUD: written by setHudMessage, drawn and counted down each frame.
#include "../RUDERO.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

void RUDERO::setHudMessage(const char *format, ...)
{
    // Formatted aside first, so that an argument may be the current text itself. The buffer is
    // cleared and terminated here because runtimes differ: some leave a cut text unterminated.
    char text[sizeof(hudMessage.text)];
    memset(text, 0, sizeof(text));
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    text[sizeof(text) - 1] = '\0';
    memcpy(hudMessage.text, text, sizeof(text));
    hudMessage.timeLeft = HUD_MESSAGE_SECONDS;
}

void RUDERO::clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, HDC hDC)
{
    VESSEL2::clbkDrawHUD(mode, hps, hDC); // the standard HUD in every mode
    if (hudMessage.timeLeft <= 0.0) return;

    // About a quarter of the way down, on a 15-pixel grid.
    const int y = 15 * (hps->H / 60);
    TextOutA(hDC, 5, y, hudMessage.text, (int)strlen(hudMessage.text));

    // Counted in simulated seconds: under time acceleration the message goes sooner.
    hudMessage.timeLeft -= oapiGetSimStep();
    if (hudMessage.timeLeft < 0.0) hudMessage.timeLeft = 0.0;
}
