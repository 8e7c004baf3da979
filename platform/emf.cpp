#include "emf.h"
