/*
 * Converts a minor-planet record between its struct and the 84 little-endian bytes of the database
 * file, and keeps its time of perihelion in both float and double. Encoding writes only the float,
 * so decoding rebuilds the double from the elements just read. Both directions spell out the same
 * byte offsets and must change together.
 */
#include "planets/planet_record.h"

#include <cmath>
#include <cstring>

#include "platform/byte_order.h"

void set_planet_perihelion(PLANET *p, double jd)
{
    p->perihelion_jd = jd;
    // Rounds to the float's quarter-day step: 2450700.6 is kept here as 2450700.5.
    p->t_perihelion = (float)jd;
}

double derived_perihelion_jd(const PLANET *p)
{
    double n = p->daily_motion;
    if (n == 0.0 || !std::isfinite(n))
        return NAN;
    // Epoch 2450700 with M = 90 and n = 0.25 gives 2450700 - 360 = 2450340.
    return (double)p->epoch - (double)p->mean_anomaly / n;
}

void encode_planet_record(const PLANET *p, unsigned char out[PLANET_RECORD_SIZE])
{
    put_le_i32(out + 0, p->number);
    std::memcpy(out + 4, p->name, PLANET_NAME_SIZE);
    put_le_i32(out + 24, p->epoch);
    put_le_f32(out + 28, p->period);
    put_le_f32(out + 32, p->slope_g);
    put_le_f32(out + 36, p->reserved);
    put_le_f32(out + 40, p->size);
    put_le_f32(out + 44, p->t_perihelion);
    put_le_f32(out + 48, p->h_mag);
    put_le_f32(out + 52, p->mean_anomaly);
    put_le_f32(out + 56, p->arg_perihelion);
    put_le_f32(out + 60, p->asc_node);
    put_le_f32(out + 64, p->inclination);
    put_le_f32(out + 68, p->eccentricity);
    put_le_f32(out + 72, p->daily_motion);
    put_le_f32(out + 76, p->semi_major_axis);
    put_le_f32(out + 80, p->log_r_factor);
}

void decode_planet_record(const unsigned char in[PLANET_RECORD_SIZE], PLANET *p)
{
    p->number = get_le_i32(in + 0);
    std::memcpy(p->name, in + 4, PLANET_NAME_SIZE);
    p->epoch = get_le_i32(in + 24);
    p->period = get_le_f32(in + 28);
    p->slope_g = get_le_f32(in + 32);
    p->reserved = get_le_f32(in + 36);
    p->size = get_le_f32(in + 40);
    p->t_perihelion = get_le_f32(in + 44);
    p->h_mag = get_le_f32(in + 48);
    p->mean_anomaly = get_le_f32(in + 52);
    p->arg_perihelion = get_le_f32(in + 56);
    p->asc_node = get_le_f32(in + 60);
    p->inclination = get_le_f32(in + 64);
    p->eccentricity = get_le_f32(in + 68);
    p->daily_motion = get_le_f32(in + 72);
    p->semi_major_axis = get_le_f32(in + 76);
    p->log_r_factor = get_le_f32(in + 80);

    // Needs epoch, mean anomaly and daily motion already decoded. A stored passage a whole period
    // away from the derived one keeps its float value.
    double stored = p->t_perihelion;
    double derived = derived_perihelion_jd(p);
    // NaN in either fails the test and keeps the file's value.
    p->perihelion_jd = (std::fabs(stored - derived) <= 0.5) ? derived : stored;
}

void trim_planet_name(PLANET *p)
{
    p->name[PLANET_NAME_SIZE - 1] = '\0';
    // Starts at the 19th byte, the last already being NUL; inner blanks stay, and an all-blank
    // name becomes empty.
    for (int i = PLANET_NAME_SIZE - 2; i >= 0; --i) {
        if (p->name[i] != ' ' && p->name[i] != '\0')
            break;
        p->name[i] = '\0';
    }
}
