// Certificates made with openssl when a test starts: a test CA, a
// certificate for each host signed by it, and the bad ones a shop may meet
// (another CA's, another host's, an expired one). EC P-256 keys: made in
// milliseconds, and spoken by both network stacks.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

function openssl(folder, args) {
  execFileSync('openssl', args, { cwd: folder, stdio: ['ignore', 'ignore', 'pipe'] });
}

function newCa(folder, name, subject) {
  openssl(folder, [
    'req', '-x509', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-days', '2',
    '-keyout', `${name}.key`, '-out', `${name}.crt`, '-subj', `/CN=${subject}`,
    '-addext', 'basicConstraints=critical,CA:TRUE', '-addext', 'keyUsage=critical,keyCertSign,cRLSign',
  ]);
  return name;
}

export function makeTestCertificates() {
  const folder = mkdtempSync(path.join(tmpdir(), 'quor-certificates-'));
  let serial = 1;
  const read = (file) => readFileSync(path.join(folder, file), 'utf8');
  const testCa = newCa(folder, 'test-ca', 'Quor test CA');
  const otherCa = newCa(folder, 'other-ca', 'Quor other CA');

  /** A server certificate for `host` signed by `ca`; `expired` makes it one that ran out in 2020. */
  function serverCertificate(host, { ca = testCa, expired = false } = {}) {
    const name = `${host}-${serial}`;
    serial += 1;
    writeFileSync(path.join(folder, `${name}.ext`), `subjectAltName=DNS:${host}\nextendedKeyUsage=serverAuth\nbasicConstraints=critical,CA:FALSE\n`);
    openssl(folder, ['req', '-newkey', 'ec', '-pkeyopt', 'ec_paramgen_curve:P-256', '-nodes', '-keyout', `${name}.key`, '-out', `${name}.csr`, '-subj', `/CN=${host}`]);
    if (expired) {
      // `openssl x509` signs only from now on; `openssl ca` takes both dates.
      writeFileSync(path.join(folder, 'index.txt'), '');
      writeFileSync(path.join(folder, 'serial'), `${String(serial).padStart(2, '0')}\n`);
      writeFileSync(
        path.join(folder, 'ca.cnf'),
        `[ca]\ndefault_ca = test\n[test]\ndatabase = index.txt\nnew_certs_dir = .\nserial = serial\ndefault_md = sha256\npolicy = any\nunique_subject = no\n[any]\ncommonName = supplied\n`,
      );
      openssl(folder, [
        'ca', '-config', 'ca.cnf', '-batch', '-notext', '-startdate', '20200101000000Z', '-enddate', '20200201000000Z',
        '-cert', `${ca}.crt`, '-keyfile', `${ca}.key`, '-extfile', `${name}.ext`, '-in', `${name}.csr`, '-out', `${name}.crt`,
      ]);
    } else {
      openssl(folder, [
        'x509', '-req', '-in', `${name}.csr`, '-CA', `${ca}.crt`, '-CAkey', `${ca}.key`, '-set_serial', String(serial),
        '-days', '2', '-extfile', `${name}.ext`, '-out', `${name}.crt`,
      ]);
    }
    return { key: read(`${name}.key`), cert: read(`${name}.crt`) };
  }

  return {
    /** The test CA's certificate: what the namespace's trust store holds. */
    caCertificate: read(`${testCa}.crt`),
    serverCertificate,
    /** A certificate for `host` from a CA no trust store holds. */
    untrustedCertificate: (host) => serverCertificate(host, { ca: otherCa }),
    remove: () => rmSync(folder, { recursive: true, force: true }),
  };
}
