// The request being made in "Crear solicitud de transferencia": the two
// shops and the sending shop's inventories asked for, each with its quantity.

export type RequestedLine = { inventoryId: string; productId: string; title: string; variant: string; image?: string | null; availableStock: number; quantity: number };

export type TransferRequest = { askingId?: string; sendingId?: string; lines: RequestedLine[] };

export const wizardSteps = ['Elegir local', 'Elegir productos', 'Elegir cantidad'] as const;

export const emptyRequest: TransferRequest = { lines: [] };

/** Choosing the shops; the chosen products are the sending shop's, so another sending shop drops them. */
export function chooseShop(request: TransferRequest, field: 'askingId' | 'sendingId', id: string | undefined): TransferRequest {
  const next = { ...request, [field]: id };
  return field === 'sendingId' && id !== request.sendingId ? { ...next, lines: [] } : next;
}

export function toggleLine(request: TransferRequest, line: Omit<RequestedLine, 'quantity'>, on: boolean): TransferRequest {
  const without = request.lines.filter((entry) => entry.inventoryId !== line.inventoryId);
  return { ...request, lines: on ? [...without, { ...line, quantity: 1 }] : without };
}

/** At least 1 and whole; no upper bound: the sending shop weighs its stock when it approves. */
export function setLineQuantity(request: TransferRequest, inventoryId: string, quantity: number): TransferRequest {
  const whole = Math.max(1, Math.trunc(Number.isFinite(quantity) ? quantity : 1));
  return { ...request, lines: request.lines.map((line) => (line.inventoryId === inventoryId ? { ...line, quantity: whole } : line)) };
}

export function nextStepDisabled(step: number, request: TransferRequest): boolean {
  if (step === 0) return !request.askingId || !request.sendingId || request.askingId === request.sendingId;
  if (step === 1) return request.lines.length === 0;
  return false;
}

export function requestReady(request: TransferRequest): boolean {
  return !nextStepDisabled(0, request) && request.lines.length > 0 && request.lines.every((line) => Number.isInteger(line.quantity) && line.quantity >= 1);
}
