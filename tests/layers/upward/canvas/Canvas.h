// A lower layer that reaches up: the layering check must refuse it.
#pragma once

#include "appearance/ColorSpec.h"
#include "canvas/ColorValue.h"
