#include "datetext.h"
