#include "appender.h"
