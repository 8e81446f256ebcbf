#pragma once

// Colliders, bodies, contacts and queries.

#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
