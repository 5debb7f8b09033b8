#pragma once
// Application moved to the composition root (app/application.h). This header only keeps
// window code that still includes the old path compiling while it moves over; include
// "app/application.h" instead. The layer check allows this one upward include.
#include "app/application.h"
