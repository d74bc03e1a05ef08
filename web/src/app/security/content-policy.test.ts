import { contentPolicy } from './content-policy';

const directives = (policy: string) => new Map(policy.split('; ').map((directive) => {
  const [name, ...sources] = directive.split(' ');
  return [name, sources] as const;
}));

const hashes = ["'sha256-AAAA'", "'sha256-BBBB'"];

describe('the page\'s content security policy', () => {
  it('holds a production build to its own scheme, its scripts\' hashes and the services it calls', () => {
    const policy = directives(contentPolicy({ settings: {}, scriptHashes: hashes }));
    expect(policy.get('script-src')).toEqual(["'self'", ...hashes, 'https://maps.googleapis.com', 'https://maps.gstatic.com']);
    expect(policy.get('connect-src')).toEqual([
      "'self'",
      'https://bff.quor.com.ar',
      'https://core.quor.com.ar',
      'https://api.quor.com.ar',
      'https://assistant.quor.com.ar',
      'https://images.quor.com.ar',
      'wss://api.quor.com.ar',
      'https://storage.googleapis.com',
      'https://maps.googleapis.com',
      'https://places.googleapis.com',
    ]);
    // Pictures only from the hosts records name them on: no https host at large.
    expect(policy.get('img-src')).toEqual([
      "'self'",
      'data:',
      'blob:',
      'https://images.quor.com.ar',
      'https://storage.googleapis.com',
      'https://www.mercadopago.com',
      'https://maps.gstatic.com',
      'https://maps.googleapis.com',
    ]);
    expect(policy.get('object-src')).toEqual(["'none'"]);
    // No inline script and no code from text, whatever else is allowed.
    for (const sources of policy.values()) expect(sources.join(' ')).not.toMatch(/unsafe-eval|\*$/);
    expect(policy.get('script-src')).not.toContain("'unsafe-inline'");
  });

  it('names the roots a build is given, by origin, once each, with the socket form of the back office', () => {
    const settings = {
      VITE_BFF_URL: 'https://bff.example.com/api/',
      VITE_CORE_URL: 'https://core.example.com',
      VITE_BACKOFFICE_URL: 'https://office.example.com',
      VITE_ASSISTANT_URL: 'https://office.example.com/assistant',
      VITE_IMAGE_STORE_URL: ' ',
      VITE_MAPS_SCRIPT_URL: 'https://maps.example.com/js',
      VITE_SIGNED_FILE_ORIGINS: 'https://files.example.com, not a url',
      VITE_PICTURE_ORIGINS: 'https://pictures.example.com/qr/, https://files.example.com',
    };
    const policy = directives(contentPolicy({ settings, scriptHashes: [] }));
    expect(policy.get('connect-src')).toEqual([
      "'self'",
      'https://bff.example.com',
      'https://core.example.com',
      'https://office.example.com',
      'https://images.quor.com.ar',
      'wss://office.example.com',
      'https://files.example.com',
      'https://maps.example.com',
    ]);
    expect(policy.get('script-src')).toEqual(["'self'", 'https://maps.example.com']);
    expect(policy.get('img-src')).toEqual(["'self'", 'data:', 'blob:', 'https://images.quor.com.ar', 'https://files.example.com', 'https://pictures.example.com', 'https://maps.example.com']);
  });

  it('lets a test build reach a fake back office on any loopback port, and nothing else', () => {
    const policy = directives(contentPolicy({ settings: { VITE_E2E_HARNESS: '1', VITE_BFF_URL: 'http://127.0.0.1:8787', VITE_MAPS_SCRIPT_URL: 'http://127.0.0.1:8787/maps/api/js' }, scriptHashes: hashes }));
    expect(policy.get('connect-src')).toEqual(expect.arrayContaining(['http://127.0.0.1:*', 'ws://127.0.0.1:*']));
    expect(policy.get('script-src')).toEqual(["'self'", ...hashes, 'http://127.0.0.1:8787', 'http://127.0.0.1:*']);
    expect(directives(contentPolicy({ settings: {}, scriptHashes: [] })).get('connect-src')?.join(' ')).not.toContain('127.0.0.1');
  });
});
