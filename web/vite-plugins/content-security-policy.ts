// Writes the page's content security policy into the built "index.html" as
// its first element, once every file is written: the hashes are of the
// scripts' final bytes, the same bytes the program embeds.

import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import type { Plugin, ResolvedConfig } from 'vite';
import { contentPolicy } from '../src/app/security/content-policy';

const scriptFile = /\.(m?js)$/;

function filesBelow(directory: string): string[] {
  return readdirSync(directory, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(directory, entry.name);
    return entry.isDirectory() ? filesBelow(full) : [full];
  });
}

export function scriptHash(bytes: Buffer): string {
  return `'sha256-${createHash('sha256').update(bytes).digest('base64')}'`;
}

export function contentSecurityPolicy(): Plugin {
  let config: ResolvedConfig;
  return {
    name: 'quor:content-security-policy',
    apply: 'build',
    configResolved(resolved) {
      config = resolved;
    },
    writeBundle() {
      const outDir = path.resolve(config.root, config.build.outDir);
      const scriptHashes = filesBelow(outDir)
        .filter((file) => scriptFile.test(file))
        .sort()
        .map((file) => scriptHash(readFileSync(file)));
      const policy = contentPolicy({ settings: config.env, scriptHashes });
      const page = path.join(outDir, 'index.html');
      const html = readFileSync(page, 'utf8');
      if (!html.includes('<head>')) throw new Error('index.html has no <head> for the content security policy');
      writeFileSync(page, html.replace('<head>', `<head>\n    <meta http-equiv="Content-Security-Policy" content="${policy.replaceAll('"', '&quot;')}" />`));
    },
  };
}
