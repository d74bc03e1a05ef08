// The production program (build/quor-production: the page built with the
// back office's own service roots) run as a shop runs it, inside the
// network and mount namespace of support/own-namespace.mjs: the service's
// host names in /etc/hosts, a test CA as the only trusted one, and the fake
// back office behind a TLS terminator on port 443 (support/tls-front.mjs).

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { By, until } from 'selenium-webdriver';
import { startFakeBackOffice } from './fake-backoffice.mjs';
import { prepareNamespace } from './own-namespace.mjs';
import { clickWhenReady, windowWaitMs } from './page.mjs';
import { closeQuor, openQuor, repoRoot } from './quor-window.mjs';
import { makeTestCertificates } from './test-certificates.mjs';
import { startTlsFront } from './tls-front.mjs';

export const productionBinary = path.join(repoRoot, 'build/quor-production');
export const productionPage = path.join(repoRoot, 'build/web-production');

/** The production roots' hosts (web/src/lib/service-defaults.ts) and the update channel's. */
export const serviceHosts = ['bff.quor.com.ar', 'core.quor.com.ar', 'api.quor.com.ar', 'assistant.quor.com.ar', 'images.quor.com.ar', 'updates.quor.com.ar'];
export const imageHost = 'images.quor.com.ar';

export const hostsNaming = (names, address = '127.0.0.1') => `127.0.0.1 localhost\n::1 localhost\n${names.length ? `${address} ${names.join(' ')}\n` : ''}`;

// The image store serves the paths the records hold; the fake keeps them under /images/.
const pathOnFake = (host, requestPath) => (host === imageHost ? `/images${requestPath}` : requestPath);

/** The production page's content security policy, as its build wrote it. */
export function productionPolicy() {
  const html = readFileSync(path.join(productionPage, 'index.html'), 'utf8');
  const policy = /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(html)?.[1];
  assert.ok(policy, 'the production page carries a content security policy');
  return Object.fromEntries(policy.replaceAll('&quot;', '"').split('; ').map((directive) => {
    const [name, ...sources] = directive.split(' ');
    return [name, sources];
  }));
}

/**
 * The shop's machine: certificates, the namespace's hosts and trust store,
 * the fake back office and the terminator with good certificates.
 * `serveWith(options)` puts another terminator in its place (`certificate(host)`
 * for each host's certificate, `tlsOptions`); `close` ends everything.
 */
export async function startShopNetwork() {
  // The machine's own proxy settings do not reach the namespace: a test names its proxy itself.
  for (const name of ['http_proxy', 'https_proxy', 'all_proxy', 'no_proxy']) {
    delete process.env[name];
    delete process.env[name.toUpperCase()];
  }
  assert.ok(existsSync(productionBinary), `${productionBinary} is missing: \`make production-program\` builds it`);
  const certificates = makeTestCertificates();
  const started = [() => certificates.remove()];
  const close = async () => {
    for (const end of started.splice(0).reverse()) await Promise.resolve().then(end).catch(() => {});
  };
  try {
    const namespace = prepareNamespace({ hosts: hostsNaming(serviceHosts), caBundle: certificates.caCertificate });
    started.push(() => namespace.remove());
    const office = await startFakeBackOffice();
    started.push(() => office.close());
    const goodCertificates = Object.fromEntries(serviceHosts.map((host) => [host, certificates.serverCertificate(host)]));
    let front;
    const serveWith = async ({ certificate = (host) => goodCertificates[host], tlsOptions } = {}) => {
      await front?.close();
      front = await startTlsFront({ target: office.url, hosts: Object.fromEntries(serviceHosts.map((host) => [host, certificate(host)])), tlsOptions, pathOf: pathOnFake });
      return front;
    };
    await serveWith();
    started.push(() => front.close());
    return { certificates, namespace, office, serveWith, front: () => front, close };
  } catch (error) {
    await close();
    throw error;
  }
}

// Console errors, uncaught errors and policy violations of the page, kept on
// the page from the moment the watch starts; the tour moves inside the page,
// so one watch sees the whole tour.
const watchPage = `
  if (!window.__shopWatch) {
    const watch = { errors: [], violations: [] };
    window.__shopWatch = watch;
    const error = console.error.bind(console);
    console.error = (...args) => { watch.errors.push(args.map((arg) => arg instanceof Error ? arg.message : typeof arg === 'string' ? arg : JSON.stringify(arg)).join(' ')); error(...args); };
    addEventListener('error', (event) => watch.errors.push('uncaught: ' + event.message));
    addEventListener('unhandledrejection', (event) => watch.errors.push('unhandled: ' + (event.reason?.message ?? event.reason)));
    document.addEventListener('securitypolicyviolation', (event) => watch.violations.push(event.violatedDirective + ' ' + event.blockedURI));
  }`;

/** Starts watching the page for console errors and policy violations. */
export const watchForErrors = (driver) => driver.executeScript(watchPage);
/** {errors, violations} since the watch started, or null when the page was loaded anew since. */
export const watchedErrors = (driver) => driver.executeScript('return window.__shopWatch ?? null');

/** The production program's window at 1200 x 800 on its sign-in screen, with `env` added. */
export async function openProductionWindow({ env } = {}) {
  const quor = await openQuor({ binary: productionBinary, env });
  try {
    await quor.driver.manage().window().setRect({ width: 1200, height: 800 });
    await quor.driver.wait(until.elementLocated(By.id('email')), windowWaitMs);
    await watchForErrors(quor.driver);
    return quor;
  } catch (error) {
    await closeQuor(quor);
    throw error;
  }
}

/** Fills in the sign-in form and sends it, as a user does. */
export async function submitSignIn(driver, email = 'demo@quor.com.ar', password = 'demo1234') {
  for (const [id, text] of [['email', email], ['password', password]]) {
    const field = await driver.wait(until.elementLocated(By.id(id)), windowWaitMs);
    await field.clear();
    await field.sendKeys(text);
  }
  await clickWhenReady(driver, By.css('button[type="submit"]:not([disabled])'));
}
