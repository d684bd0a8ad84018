#pragma once

#include <QSize>

// The client size every page of the window is designed for.
inline constexpr QSize DesignedPageSize{626, 416};
