#!/usr/bin/env node
// Reference places of a sample of the shipped minor planets and of Saturn
// to Pluto, after the epoch the database's elements are brought to.
//
// Run from this directory (node_modules is not committed):
//     npm ci && node minor_planets_reference.js
// It reads kstars-data's /usr/share/kstars/asteroids.dat (the same source
// elements the converter starts from, at their own epochs) and writes
// tests/fixtures/minor_planets_reference.txt.
//
// The second integrator is astronomy-engine's gravity simulator (npm
// package, version recorded in the table): its own planet model (VSOP87
// and its own Pluto), its own step formula, nothing shared with the
// converter's ERFA and Boost.Odeint.  Each object starts from a
// heliocentric state made here from its elements (two-body, GM = k^2) at
// its epoch (TT) and is stepped to the dates of the table with a step
// that is halved until the place no longer moves by 0.05"; the halving
// difference is written with each row.
//
// Places are geometric geocentric (no light time, no aberration),
// equatorial J2000, at the TT instant of the row, as the program's theory
// computes them: the table checks the elements, not the theory.
//
// Rows:
//   E epoch_jd                                            (the database's epoch)
//   M number name class epoch_jd jd ra_hours dec_degrees delta_au halving_arcsec
//   P slot name jd ra_hours dec_degrees delta_au          (Saturn .. Pluto)
'use strict';
const fs = require('fs');
const path = require('path');
const Astronomy = require('astronomy-engine');

const EPOCH_JD = 2461400.5;                 // the converter's STANDARD_EPOCH_JD
const DATES = [EPOCH_JD + 30.0, EPOCH_JD + 365.25];
const PLANET_DATES = [EPOCH_JD + 30.0, EPOCH_JD + 365.25, EPOCH_JD + 5 * 365.25];
const J2000 = 2451545.0;
const GAUSS_K = 0.01720209895;
const DEG = Math.PI / 180.0;

// The sample: numbered and unnumbered, main belt, Hungaria, Mars-crosser,
// near-Earth (both of the source's Amors), Jupiter Trojans, Centaurs,
// trans-Neptunian objects, high eccentricities (Ganymed 0.53, Sedna 0.85,
// 2006 SQ372 0.98) and epochs far from 2022 (1988 RH9 and 1993 RP).
const SAMPLE = [
  '1 Ceres', '2 Pallas', '4 Vesta', '10 Hygiea', '35 Leukothea', '132 Aethra', '434 Hungaria',
  '433 Eros', '1036 Ganymed', '588 Achilles', '617 Patroclus', '624 Hektor', '2060 Chiron',
  '5145 Pholus', '6144 Kondojiro', '90377 Sedna', '136199 Eris', '308933 (2006 SQ372)',
  '(1988 RH9)', '(1993 RP)', '(1994 TA)', '(1994 ES2)', '(1995 DB2)',
];

function findRow(table, designation) {
  const name = table.fields.indexOf('full_name');
  for (const row of table.data) {
    const text = row[name].trim();
    if (text === designation || text.startsWith(designation + ' ')) return row;
  }
  throw new Error('not in the table: ' + designation);
}

function solveKepler(m, e) {
  let ea = e < 0.8 ? m : Math.PI;
  for (let i = 0; i < 100; ++i) {
    const d = (ea - e * Math.sin(ea) - m) / (1 - e * Math.cos(ea));
    ea -= d;
    if (Math.abs(d) < 1e-15) break;
  }
  return ea;
}

// Heliocentric ecliptic J2000 state (AU, AU/day) of the elements at their epoch.
function eclipticState(el) {
  const a = el.a, e = el.e;
  const m = Math.atan2(Math.sin(el.ma * DEG), Math.cos(el.ma * DEG));
  const ea = solveKepler(m, e);
  const n = GAUSS_K / Math.pow(a, 1.5);
  const b = a * Math.sqrt(1 - e * e);
  const xo = a * (Math.cos(ea) - e), yo = b * Math.sin(ea);
  const rate = n / (1 - e * Math.cos(ea));
  const vxo = -a * Math.sin(ea) * rate, vyo = b * Math.cos(ea) * rate;
  const w = el.w * DEG, o = el.om * DEG, i = el.i * DEG;
  const P = [Math.cos(w) * Math.cos(o) - Math.sin(w) * Math.sin(o) * Math.cos(i),
             Math.cos(w) * Math.sin(o) + Math.sin(w) * Math.cos(o) * Math.cos(i),
             Math.sin(w) * Math.sin(i)];
  const Q = [-Math.sin(w) * Math.cos(o) - Math.cos(w) * Math.sin(o) * Math.cos(i),
             -Math.sin(w) * Math.sin(o) + Math.cos(w) * Math.cos(o) * Math.cos(i),
             Math.cos(w) * Math.sin(i)];
  return {r: P.map((p, k) => xo * p + yo * Q[k]), v: P.map((p, k) => vxo * p + vyo * Q[k])};
}

function ttTime(jd) {
  return Astronomy.AstroTime.FromTerrestrialTime(jd - J2000);
}

// Geocentric place of a heliocentric equatorial J2000 position at time t.
function place(helio, t) {
  const earth = Astronomy.HelioVector(Astronomy.Body.Earth, t);
  const g = new Astronomy.Vector(helio.x - earth.x, helio.y - earth.y, helio.z - earth.z, t);
  const eq = Astronomy.EquatorFromVector(g);
  return {ra: eq.ra, dec: eq.dec, dist: eq.dist};
}

function separationArcsec(p, q) {
  const c = Math.sin(p.dec * DEG) * Math.sin(q.dec * DEG) +
            Math.cos(p.dec * DEG) * Math.cos(q.dec * DEG) * Math.cos((p.ra - q.ra) * 15 * DEG);
  return Math.acos(Math.min(1, Math.max(-1, c))) / DEG * 3600;
}

// The object stepped with a fixed step from its epoch to each date.
function simulate(el, step) {
  const s = eclipticState(el);
  const rot = Astronomy.Rotation_ECL_EQJ();
  const t0 = ttTime(el.epoch);
  const st = Astronomy.RotateState(rot, new Astronomy.StateVector(
      s.r[0], s.r[1], s.r[2], s.v[0], s.v[1], s.v[2], t0));
  const sim = new Astronomy.GravitySimulator(Astronomy.Body.Sun, t0, [st]);
  const out = [];
  let jd = el.epoch;
  for (const target of DATES) {
    let body;
    while (jd < target) {
      jd = Math.min(target, jd + step);
      [body] = sim.Update(ttTime(jd));
    }
    out.push(place(body, ttTime(target)));
  }
  return out;
}

function main() {
  const table = JSON.parse(fs.readFileSync('/usr/share/kstars/asteroids.dat', 'utf8'));
  const f = (row, key) => row[table.fields.indexOf(key)];
  const version = JSON.parse(fs.readFileSync(path.join(__dirname, 'node_modules',
      'astronomy-engine', 'package.json'), 'utf8')).version;
  const lines = ['# generated by tests/reference/minor_planets_reference.js from kstars-data ' +
                 'asteroids.dat with astronomy-engine ' + version + ' (gravity simulator)',
                 'E ' + EPOCH_JD];
  for (const designation of SAMPLE) {
    const row = findRow(table, designation);
    const el = {epoch: Number(f(row, 'epoch_mjd')) + 2400000.5, e: Number(f(row, 'e')),
                a: Number(f(row, 'a')), i: Number(f(row, 'i')), om: Number(f(row, 'om')),
                w: Number(f(row, 'w')), ma: Number(f(row, 'ma'))};
    const q = el.a * (1 - el.e);
    // A first step of about a fiftieth of the time at perihelion's pace.
    let step = Math.min(20.0, Math.max(0.125, 0.02 * Math.pow(q, 1.5) * 58.13));
    let places = simulate(el, step), halving = Infinity;
    for (let round = 0; round < 8; ++round) {
      const finer = simulate(el, step / 2);
      halving = Math.max(...finer.map((p, k) => separationArcsec(p, places[k])));
      places = finer;
      step /= 2;
      if (halving < 0.05) break;
    }
    // Number, and the name as the converter takes it: the name after
    // the number, else the designation in parentheses.
    const m = f(row, 'full_name').trim().match(/^(\d+)?\s*([^(]*?)\s*(?:\((.*)\))?$/);
    const number = m[1] ? parseInt(m[1], 10) : 0;
    const label = m[2] || m[3];
    places.forEach((p, k) => {
      lines.push(['M', number, label.replace(/ /g, '_'), f(row, 'class'), el.epoch, DATES[k],
                  p.ra, p.dec, p.dist, halving.toFixed(4)].join(' '));
    });
    process.stderr.write(designation + ': step ' + step + ' d, halving ' + halving.toFixed(4) +
                         '"\n');
  }
  const planets = [['Saturn', 4], ['Uranus', 5], ['Neptune', 6], ['Pluto', 7]];
  for (const [name, slot] of planets) {
    for (const jd of PLANET_DATES) {
      const t = ttTime(jd);
      const p = place(Astronomy.HelioVector(Astronomy.Body[name], t), t);
      lines.push(['P', slot, name, jd, p.ra, p.dec, p.dist].join(' '));
    }
  }
  const out = path.join(__dirname, '..', 'fixtures', 'minor_planets_reference.txt');
  fs.writeFileSync(out, lines.join('\n') + '\n');
  process.stderr.write(out + ': ' + (lines.length - 1) + ' rows\n');
}

main();
