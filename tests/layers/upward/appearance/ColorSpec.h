#pragma once

#include "canvas/ColorValue.h"
