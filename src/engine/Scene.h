#pragma once

// All that a component needs to exist: maths, objects, registration, time, resources and the log.

#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/Objects.h"
#include "engine/scene/World.h"
