// Runs the end-to-end file that imports this module (first, before any other
// import) again inside a network and a mount namespace of its own, as root:
// its loopback is its own, so its servers may take the service's own port
// 443, and its /etc/hosts and trust store are bind-mounted there without
// touching the machine's. The run outside only waits for the one inside,
// whose output node's test runner reads as the file's own, and ends with its
// status. The X display and the session bus are reached by their socket
// files, which a network namespace leaves visible.
//
// The file inside dies with the one outside (a parent-death signal), so a
// file ended at its bound still ends what it started.

import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

const insideMark = 'QUOR_E2E_OWN_NAMESPACE';

if (process.env[insideMark] !== '1') {
  const [script, ...rest] = process.argv.slice(1);
  const run = spawnSync(
    'unshare',
    ['--net', '--mount', '--', 'setpriv', '--pdeathsig', 'TERM', '--', process.execPath, ...process.execArgv, script, ...rest],
    { stdio: 'inherit', env: { ...process.env, [insideMark]: '1' } },
  );
  if (run.error) console.error(`# ${script}: could not start unshare: ${run.error.message}`);
  else if (run.signal) console.error(`# ${script}: its run in a namespace of its own ended by ${run.signal}`);
  process.exit(run.status ?? 1);
}

/**
 * Makes the namespace look like a shop's machine: loopback up, a second
 * address standing in for the machine's own network address (GLib resolves
 * names with AI_ADDRCONFIG, which finds no IPv4 name without an address
 * other than 127.0.0.1), `hosts` as /etc/hosts and a trust store of
 * `caBundle` alone (the bundle /etc/ssl/certs/ca-certificates.crt both
 * network stacks read, and no hashed certificate beside it). A second call
 * (another part of the file) writes its own hosts and bundle into the same
 * mounts. `setHosts` rewrites /etc/hosts in place.
 */
let prepared;

export function prepareNamespace({ hosts, caBundle }) {
  if (!prepared) {
    execFileSync('ip', ['link', 'set', 'lo', 'up']);
    execFileSync('ip', ['address', 'add', '127.0.0.9/32', 'dev', 'lo']);
    const folder = mkdtempSync(path.join(tmpdir(), 'quor-namespace-'));
    prepared = { hostsFile: path.join(folder, 'hosts'), bundle: path.join(folder, 'certs', 'ca-certificates.crt'), folder };
    mkdirSync(path.dirname(prepared.bundle));
    writeFileSync(prepared.hostsFile, '');
    writeFileSync(prepared.bundle, '');
    execFileSync('mount', ['--bind', prepared.hostsFile, '/etc/hosts']);
    execFileSync('mount', ['--bind', path.dirname(prepared.bundle), '/etc/ssl/certs']);
  }
  // The same files, written over: the bind mounts show whatever they hold.
  const { hostsFile, bundle } = prepared;
  writeFileSync(hostsFile, hosts);
  writeFileSync(bundle, caBundle);
  return {
    setHosts: (text) => writeFileSync(hostsFile, text),
    // The mounts end with the namespace; what they show is emptied.
    remove: () => {
      writeFileSync(hostsFile, '');
      writeFileSync(bundle, '');
    },
  };
}
