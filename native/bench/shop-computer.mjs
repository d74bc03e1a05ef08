// "A shop's computer" (the last part of `make bench`; alone:
// `node native/bench/shop-computer.mjs` after `make build WEB_MODE=fake-backoffice`):
// the window as a shop's modest computer runs it, pinned to two CPUs
// (QUOR_BENCH_CPUS, default "0,1") with a memory limit of 4 GB for its whole
// process tree (QUOR_BENCH_MEMORY_MB, default 4096), the floor beside it in
// alternating pairs under the same limits. It runs the parts of the other
// benches whose figures a shop meets every day, each under the limits, and
// prints their figures in one table with their goals, min / median / max:
//  - window-bench.mjs: start-up, and the tree's private memory and PSS at the
//    sign-in screen and signed in, against the floor;
//  - screens-bench.mjs, keys and collection: a key to its second frame in the
//    sales wizard and the collection form, against the floor's bare input;
//  - shop-grows.mjs at 50,000 records on the price viewer and the debtors,
//    QUOR_BENCH_SHOP_RUNS times (3): the first key in the client choice one
//    frame after it opens, and the web process a minute after the debtors'
//    read with its screen open.
// QUOR_BENCH_SHOP_PARTS (window,keys,grows) picks the parts.
// The limit is a memory cgroup made as a child of the bench's own (cgroup v2's
// memory.max, else v1's memory.limit_in_bytes), else a systemd scope
// (`systemd-run --scope -p MemoryMax=`); prlimit is no substitute (it caps
// address space, which WebKit reserves by the tens of gigabytes), so without
// either the parts run pinned but unlimited. The table says which it was.
// The fake back office runs in the bench's own process, inside the limits.

import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const repoRoot = path.resolve(here, '../..');
const cpus = process.env.QUOR_BENCH_CPUS ?? '0,1';
const memoryMb = Number(process.env.QUOR_BENCH_MEMORY_MB ?? 4096);
const shopRuns = Number(process.env.QUOR_BENCH_SHOP_RUNS ?? 3);
const limitBytes = String(memoryMb * 1024 * 1024);
const shopParts = new Set((process.env.QUOR_BENCH_SHOP_PARTS ?? 'window,keys,grows').split(','));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};
const loadAverage = () => readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');

/** The bench's own cgroup directory under a hierarchy, from /proc/self/cgroup and the mount table. */
function ownCgroupDir(isHierarchy) {
  const mounts = readFileSync('/proc/self/mountinfo', 'utf8').split('\n');
  for (const line of readFileSync('/proc/self/cgroup', 'utf8').split('\n')) {
    const [, controllers, own] = line.split(':');
    if (own === undefined || !isHierarchy(controllers)) continue;
    const mount = mounts.map((entry) => entry.split(' ')).find((fields) => {
      const type = fields[fields.indexOf('-') + 1];
      const options = fields[fields.indexOf('-') + 3] ?? '';
      return controllers === '' ? type === 'cgroup2' : type === 'cgroup' && options.split(',').includes('memory');
    });
    if (mount) return path.join(mount[4], own);
  }
  return undefined;
}

/** A child cgroup of the bench's own with the memory limit, or undefined where it cannot be made. */
function memoryCgroup() {
  const name = `quor-shop-computer-${process.pid}`;
  const kinds = [
    { hierarchy: (controllers) => controllers === '', limitFile: 'memory.max', how: 'cgroup v2 memory.max' },
    { hierarchy: (controllers) => controllers.split(',').includes('memory'), limitFile: 'memory.limit_in_bytes', how: 'cgroup v1 memory.limit_in_bytes' },
  ];
  for (const kind of kinds) {
    const own = ownCgroupDir(kind.hierarchy);
    if (!own) continue;
    const dir = path.join(own, name);
    try {
      mkdirSync(dir);
      if (!existsSync(path.join(dir, kind.limitFile))) throw new Error('no memory controller here');
      writeFileSync(path.join(dir, kind.limitFile), limitBytes);
      // v1 counts swap apart: the limit holds for memory and swap together.
      if (existsSync(path.join(dir, 'memory.memsw.limit_in_bytes'))) writeFileSync(path.join(dir, 'memory.memsw.limit_in_bytes'), limitBytes);
      return { dir, how: `${kind.how} = ${memoryMb} MB (${dir})` };
    } catch {
      try {
        rmdirSync(dir);
      } catch {
        // not made
      }
    }
  }
  return undefined;
}

function systemdScope() {
  try {
    execFileSync('systemctl', ['is-system-running'], { stdio: 'ignore', timeout: 5000 });
  } catch (error) {
    // "degraded" answers non-zero but runs scopes; no systemd at all does not.
    if (error.code === 'ENOENT' || !existsSync('/run/systemd/system')) return undefined;
  }
  return { how: `systemd-run --scope -p MemoryMax=${memoryMb}M` };
}

const cgroup = memoryCgroup();
const scope = cgroup ? undefined : systemdScope();
const confinement = cgroup?.how ?? scope?.how ?? 'none: no writable memory cgroup and no systemd (prlimit caps address space only, which WebKit reserves by the tens of GB)';

/** The command, pinned and limited. */
function confined(command) {
  const pinned = ['taskset', '-c', cpus, ...command];
  // The shell joins the cgroup, then becomes the command: nothing runs outside it.
  if (cgroup) return ['sh', '-c', 'echo $$ > "$0/cgroup.procs" && exec "$@"', cgroup.dir, ...pinned];
  if (scope) return ['systemd-run', '--scope', '--quiet', '-p', `MemoryMax=${memoryMb}M`, ...pinned];
  return pinned;
}

/** Runs one bench file under Xvfb within the limits, its output passed through; answers the figures it recorded. */
async function part(file, env) {
  const dir = mkdtempSync(path.join(tmpdir(), 'quor-shop-computer-'));
  const record = path.join(dir, 'figures.jsonl');
  const [command, ...args] = confined(['xvfb-run', '-a', '-s', '-screen 0 1600x1000x24', 'dbus-run-session', '--', 'node', path.join(here, file)]);
  const load = loadAverage();
  const code = await new Promise((resolve) => {
    const child = spawn(command, args, { cwd: repoRoot, stdio: 'inherit', env: { ...process.env, ...env, QUOR_BENCH_RECORD: record } });
    child.on('exit', (status, signal) => resolve(status ?? signal));
  });
  const figures = existsSync(record) ? readFileSync(record, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line)) : [];
  rmSync(dir, { recursive: true, force: true });
  if (code !== 0) console.log(`  ${file} ended with ${code}`);
  return figures.map((figure) => ({ ...figure, load: `${load} → ${loadAverage()}` }));
}

// The goals a shop's computer is held to, where they differ from the bench's own.
const goals = [[/^key to frame/, 1.5]];
const goalOf = (figure) => goals.find(([pattern]) => pattern.test(figure.label))?.[1] ?? figure.goal;

const figures = [];
try {
  console.log(`\nA shop's computer: CPUs ${cpus} (taskset), memory limit: ${confinement}; load average ${loadAverage()}`);
  if (shopParts.has('window')) figures.push(...(await part('window-bench.mjs', {})));
  if (shopParts.has('keys')) figures.push(...(await part('screens-bench.mjs', { QUOR_BENCH_PARTS: 'keys,collection,forms' })));
  for (let run = 0; shopParts.has('grows') && run < shopRuns; run++) {
    figures.push(...(await part('shop-grows.mjs', { QUOR_BENCH_GROW_SIZES: '50000', QUOR_BENCH_GROW_SCREENS: 'debtors|price viewer', QUOR_BENCH_GROW_LATER_S: '60', QUOR_BENCH_GROW_DROP_S: '0' })));
  }
} finally {
  if (cgroup) {
    try {
      console.log(`\nThe limit's peak: ${(Number(readFileSync(path.join(cgroup.dir, existsSync(path.join(cgroup.dir, 'memory.peak')) ? 'memory.peak' : 'memory.max_usage_in_bytes'), 'utf8')) / 1048576).toFixed(0)} MB`);
      // The kernel lets go of a cgroup a moment after its last process ended.
      for (let attempt = 0; ; attempt++) {
        try {
          rmdirSync(cgroup.dir);
          break;
        } catch (error) {
          if (error.code !== 'EBUSY' || attempt >= 50) throw error;
          execFileSync('sleep', ['0.1']);
        }
      }
    } catch (error) {
      // A straggler still in it: the kernel removes no cgroup while a process lives in it.
      console.log(`  the cgroup ${cgroup.dir} stays (${error.code}); remove it with rmdir once its processes have ended`);
    }
  }
}

// One row per figure: a ratio's pairs pooled, a single figure's runs pooled.
const rows = new Map();
for (const figure of figures) {
  const row = rows.get(figure.label) ?? { label: figure.label, unit: figure.unit, goal: goalOf(figure), values: [], ours: [], theirs: [], loads: [] };
  if (figure.ratios) {
    row.ratio = true;
    row.values.push(...figure.ratios);
    row.ours.push(figure.ours);
    row.theirs.push(figure.theirs);
  } else row.values.push(figure.value);
  row.loads.push(figure.load);
  rows.set(figure.label, row);
}
const shown = (value) => (Math.abs(value) >= 100 ? value.toFixed(0) : value.toFixed(2));
console.log(`\nA shop's computer: CPUs ${cpus}, memory limit ${confinement}`);
console.log('| figure | goal | min / median / max | ours / floor (medians) | met | load (1, 5, 15 min) |');
console.log('|---|---|---|---|---|---|');
for (const row of rows.values()) {
  const mid = median(row.values);
  const goal = row.goal === undefined ? '-' : row.ratio ? `<= ${row.goal}x` : `<= ${row.goal} ${row.unit}`;
  const met = row.goal === undefined ? '' : mid <= row.goal ? 'met' : 'not met';
  const spread = `${shown(Math.min(...row.values))} / ${shown(mid)} / ${shown(Math.max(...row.values))}${row.ratio ? '' : ` ${row.unit}`}`;
  const sides = row.ratio ? `${shown(median(row.ours))} / ${shown(median(row.theirs))} ${row.unit}` : '';
  console.log(`| ${row.label} | ${goal} | ${spread} | ${sides} | ${met} | ${row.loads.join('; ')} |`);
}
