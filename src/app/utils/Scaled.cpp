/*
 * Both conversions read the app scale at each call: at a scale of 1.5, the point (10, 20) becomes
 * (15, 30).
 */
#include "utils/ScaledArea.h"
#include "utils/ScaledPoint.h"

#include "toolkit/system/AppStage.h"

rt::Rect ScaledArea::rect(double x, double y, double w, double h)
{
    const double k = AppStage::scale();
    return {x * k, y * k, w * k, h * k};
}

rt::Point ScaledPoint::point(double x, double y)
{
    const double k = AppStage::scale();
    return {x * k, y * k};
}
