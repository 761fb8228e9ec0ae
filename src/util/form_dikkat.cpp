#include "form_dikkat.h"
