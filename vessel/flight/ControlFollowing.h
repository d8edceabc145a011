// How the cockpit stick and pedals follow the pilot's attitude inputs.
#pragma once

// Only a full input moves a control: a level of exactly 1 towards one end sends it to 1, exactly 1
// towards the other end sends it to 0 (the later rule wins when both are full), and no input at all
// centres it. A partial input leaves the control where it was.
inline double followedControlPosition(double current, double levelTowardsOne, double levelTowardsZero)
{
    double position = current;
    if (levelTowardsOne == 1.0) position = 1.0;
    if (levelTowardsZero == 1.0) position = 0.0;
    if (levelTowardsOne == 0.0 && levelTowardsZero == 0.0) position = 0.5;
    return position;
}
