/*
 * Sends a vibration request of 0, and only while a runtime exists.
 */
#include "views/alertBox/Vibrator.h"

#include "runtime/app/Runtime.h"
#include "runtime/standins/Vibration.h"

void Vibrator::vibrate()
{
    if (rt::Runtime::exists())
        rt::Runtime::current().vibration().vibrate(0);
}
