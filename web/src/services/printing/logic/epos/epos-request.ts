// Sends ePOS-Print documents to an Epson network printer and judges its answer.
import type { EposResult, LabelData, TicketData } from '../../types';
import { MAX_LABEL_COPIES } from '../label-limits';
import { eposServiceUrl } from './epos-address';
import { buildEposLabel } from './epos-label';
import { buildEposTicket } from './epos-ticket';

/** A printer that has not answered by then is not going to. */
export const EPOS_TIMEOUT_MS = 10_000;

/**
 * The printer answers a SOAP `response` element whose `success` attribute
 * says whether the job printed. Only "true" there counts: an answer of
 * success="false" (paper out, cover open) or a page that is no ePOS answer
 * at all is a failed print.
 */
export function judgeEposAnswer(body: string): EposResult {
  const failure: EposResult = { success: false, error: body.trim() || 'Respuesta vacía de la impresora' };
  const doc = new DOMParser().parseFromString(body, 'application/xml');
  if (doc.getElementsByTagName('parsererror').length > 0) return failure;
  const response = doc.getElementsByTagNameNS('*', 'response')[0];
  if (response?.getAttribute('success') === 'true') return { success: true };
  if (!response) return failure;
  const code = response.getAttribute('code');
  return { success: false, error: code ? `La impresora respondió ${code}` : failure.error };
}

export async function sendEposRequest(
  host: string,
  port: number,
  document: string,
  timeoutMs: number = EPOS_TIMEOUT_MS,
): Promise<EposResult> {
  const url = eposServiceUrl(host, port);
  if (url === null) return { success: false, error: `Dirección de impresora inválida: ${host}:${port}` };
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeoutMs);
  try {
    const answer = await fetch(url, {
      method: 'POST',
      headers: { 'Content-Type': 'text/xml; charset=utf-8', SOAPAction: '""' },
      body: document,
      signal: controller.signal,
    });
    if (!answer.ok) return { success: false, error: `HTTP ${answer.status}: ${answer.statusText}` };
    return judgeEposAnswer(await answer.text());
  } catch (error) {
    if (controller.signal.aborted) return { success: false, error: 'La impresora no respondió a tiempo' };
    const message = error instanceof Error ? error.message : '';
    return { success: false, error: message || 'Error de conexion' };
  } finally {
    clearTimeout(timer);
  }
}

export function printEposTicket(host: string, port: number, ticket: TicketData): Promise<EposResult> {
  return sendEposRequest(host, port, buildEposTicket(ticket));
}

/** Sends the label `copies` times, one after another, stopping at the first failure. */
export async function printEposLabels(
  host: string,
  port: number,
  label: LabelData,
  copies = 1,
): Promise<EposResult> {
  if (copies > MAX_LABEL_COPIES) {
    return { success: false, error: `No se pueden imprimir más de ${MAX_LABEL_COPIES} etiquetas a la vez` };
  }
  for (let copy = 1; copy <= copies; copy += 1) {
    const result = await sendEposRequest(host, port, buildEposLabel(label));
    if (!result.success) return result;
  }
  return { success: true };
}
