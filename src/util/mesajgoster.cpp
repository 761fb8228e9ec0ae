#include "mesajgoster.h"
