// All of the minor-planet modules.
#ifndef KORVELIN_PLANETS_PLANETS_H
#define KORVELIN_PLANETS_PLANETS_H
#include "planets/planet_record.h"
#include "planets/planet_store.h"
#include "planets/planet_database.h"
#include "planets/major_planet_records.h"
#include "planets/user_file.h"
#include "planets/current_planet.h"
#include "planets/planet_positions.h"
#include "planets/list_orders.h"
#include "planets/ephemeris.h"
#include "planets/appulses.h"
#endif
