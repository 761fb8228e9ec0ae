#include "mylabel3d.h"
