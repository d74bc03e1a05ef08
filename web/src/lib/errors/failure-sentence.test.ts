import { readdirSync, readFileSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { getErrorMessage } from './error-messages';
import { CallFailure, type FailureKind } from './failure';
import { defaultTryAgain, failureLine, failureToast, sentenceWithFate } from './failure-sentence';

const lost = getErrorMessage('UNANSWERED_WRITE');
const unreached = getErrorMessage('CONNECTION_LOST');
const slow = getErrorMessage('TIMEOUT_ERROR');
const refusedByProgram = getErrorMessage('REFUSED_BY_PROGRAM');
const duplicate = getErrorMessage('DUPLICATE_ITEM');

const failed = (kind: FailureKind) => new CallFailure('raw native text', kind);
// An answer's refusal, as the core client throws it: its code in the body.
const refusal = Object.assign(new Error('Conflict'), { response: { status: 409, data: { errorCode: 'DUPLICATE_ITEM' } } });

describe('a failure line: the lead, then why, then the advice only where why gives none', () => {
  it.each([
    ['a lost answer', lost, `Hubo un error al crear la compra: ${lost}`],
    ['nothing sent', unreached, `Hubo un error al crear la compra: ${unreached}`],
    ['a stalled call', slow, `Hubo un error al crear la compra: ${slow}`],
    ['a refusal by the program', refusedByProgram, `Hubo un error al crear la compra: ${refusedByProgram}`],
    ['an answer\'s code', duplicate, `Hubo un error al crear la compra: ${duplicate}. Por favor, intente nuevamente`],
    ['a caught lost answer', failed('unanswered_write'), `Hubo un error al crear la compra: ${lost}`],
    ['a caught refusal', refusal, 'Hubo un error al crear la compra. Por favor, intente nuevamente'],
  ])('%s', (_name, why, expected) => {
    expect(failureLine('Hubo un error al crear la compra', why)).toBe(expected);
  });

  it('leaves out a lead that says nothing was done where it may have been, and keeps it where nothing was sent', () => {
    expect(failureLine('No se pudo guardar el cambio', lost)).toBe(lost);
    expect(failureLine('No se pudo guardar el cambio', slow)).toBe(slow);
    expect(failureLine('No se pudo guardar el cambio', unreached)).toBe(`No se pudo guardar el cambio: ${unreached}`);
    expect(failureLine('No se pudo guardar el cambio', duplicate)).toBe(`No se pudo guardar el cambio: ${duplicate}. Por favor, intente nuevamente`);
  });
});

describe('a whole sentence followed by the fate', () => {
  it.each([
    ['"intente" after a lost answer', 'Hubo un error al cerrar la caja. Por favor, intente nuevamente.', 'unanswered_write', `Hubo un error al cerrar la caja. ${lost}`],
    ['"intenta" after a lost answer', 'Ocurrió un error al entregar el cheque. Por favor, intenta nuevamente.', 'unanswered_write', `Ocurrió un error al entregar el cheque. ${lost}`],
    ['"más tarde" after nothing sent', 'Ocurrió un error al eliminar el local. Por favor, intente nuevamente más tarde.', 'unreached', `Ocurrió un error al eliminar el local. ${unreached}`],
    ['only the advice', 'Por favor, intentá nuevamente.', 'unanswered_write', lost],
    ['a lead that says it was not done', 'No se pudo enviar la actualización. Por favor, intentá nuevamente.', 'unanswered_write', lost],
  ] as const)('%s', (_name, sentence, kind, expected) => {
    expect(sentenceWithFate(sentence, failed(kind))).toBe(expected);
  });

  it('keeps the sentence as it stands for an answer\'s refusal', () => {
    expect(sentenceWithFate('Hubo un error al cerrar la caja. Por favor, intente nuevamente.', refusal)).toBe('Hubo un error al cerrar la caja. Por favor, intente nuevamente.');
  });
});

describe('a failure toast', () => {
  const priceEdit = { title: 'No se pudo enviar la actualización', description: 'Por favor, intentá nuevamente.' };
  const transfer = { title: 'Error al crear la transferencia', description: 'Por favor, intentá nuevamente.' };
  it.each([
    ['the price edit, a lost answer', priceEdit, failed('unanswered_write'), { title: 'Se cortó la conexión antes de la respuesta.', description: 'Revisá si la operación se registró antes de intentar de nuevo.' }],
    ['the price edit, a stalled call', priceEdit, failed('stalled'), { title: slow }],
    ['the price edit, nothing sent', priceEdit, failed('unreached'), { title: priceEdit.title, description: unreached }],
    ['the price edit, an answer\'s refusal', priceEdit, refusal, priceEdit],
    ['the transfer, a lost answer', transfer, failed('unanswered_write'), { title: transfer.title, description: lost }],
  ])('%s', (_name, toast, error, expected) => {
    expect(failureToast(toast, error)).toEqual(expected);
  });
});

// Every form that tells its failure in a line: its file, its lead as shown (one branch where the
// lead has two), how many failure lines it has, and the advice after an answer's refusal where
// the form gives none ('') or its own. A form added without a row fails below.
const forms: [file: string, lead: string, lines?: number, again?: string][] = [
  ['features/users/components/AddUser.tsx', 'Hubo un error al agregar el usuario', 1, ''],
  ['features/reservations/components/SchedulePage.tsx', 'Ocurrio un error al guardar la franja horaria', 1, ''],
  ['features/reservations/components/ExceptionsPage.tsx', 'Ocurrio un error al crear la excepcion de disponibilidad.', 1, ''],
  ['features/integrations/mercado-pago/logic/connection-failure.ts', 'No pudimos completar la conexión', 2, ''],
  ['services/people/use-client-creation.ts', 'Ocurrió un error al crear el cliente', 2, ''],
  ['features/brands/components/BrandForm.tsx', 'Hubo un error al editar la marca'],
  ['features/categories/components/CategoryForm.tsx', 'Hubo un error al crear la categoría'],
  ['features/clients/components/ClientFormPage.tsx', 'Hubo un error al agregar el cliente'],
  ['features/inventory/components/ShopForm.tsx', 'Hubo un error al agregar el local'],
  ['features/payments/allocation/logic/allocation-kinds.ts', 'Hubo un error al asignar el cobro', 2],
  ['features/payments/components/PaymentFormPage.tsx', 'Hubo un error al agregar el cobro', 2],
  ['features/payments/initial-debts/components/ClientDebtForm.tsx', 'Hubo un error al agregar la deuda inicial'],
  ['features/payments/initial-debts/components/SupplierDebtForm.tsx', 'Hubo un error al agregar la deuda inicial con el proveedor'],
  ['features/pricing/components/templates/CreatePriceTemplate.tsx', 'Hubo un error al crear la plantilla'],
  ['features/pricing/components/use-rule-form.ts', 'Hubo un error al crear la regla'],
  ['features/products/components/AddProduct.tsx', 'Hubo un error al agregar el producto'],
  ['features/products/components/EditProduct.tsx', 'Hubo un error al editar el producto'],
  ['features/promotions/components/promotion-form/PromotionForm.tsx', 'Hubo un error al crear el cupón'],
  ['features/purchasing/create/CreatePurchasePage.tsx', 'Hubo un error al crear la compra'],
  ['features/purchasing/requests/components/StockOrderFormPage.tsx', 'Hubo un error al crear la solicitud'],
  ['features/reservations/components/BookingPages.tsx', 'Hubo un error al crear la política', 2],
  ['features/reservations/components/CreateReservationPage.tsx', 'Hubo un error al crear la reserva'],
  ['features/reservations/components/ResourceForm.tsx', 'Hubo un error al crear el recurso'],
  ['features/reservations/components/ServiceForm.tsx', 'Hubo un error al editar el servicio'],
  ['features/sales/invoicing/InvoicingPage.tsx', 'Hubo un error al crear las facturas'],
  ['features/sales/quick-sale/components/OrderOutcome.tsx', 'Hubo un error al crear la orden'],
  ['features/sales/wizard/components/SalesWizardPage.tsx', 'Hubo un error al crear la orden'],
  ['features/suppliers/components/SupplierForm.tsx', 'Hubo un error al editar el proveedor'],
  ['features/treasury/components/ExpenseFormPages.tsx', 'Hubo un error al agregar el gasto', 2],
  ['features/users/components/EditUser.tsx', 'Hubo un error al editar el usuario'],
];

const srcRoot = resolve(__dirname, '../..');
function sources(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sources(path);
    return /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name) ? [path] : [];
  });
}
const pageSources = sources(srcRoot).map((path) => ({ file: relative(srcRoot, path), text: readFileSync(path, 'utf8') }));

describe('every form\'s failure line', () => {
  it('is composed by the one piece: no source writes why into its own lead or its own advice after it', () => {
    // "{lead}: ${why}. Por favor, intente nuevamente" in a template composes the sentence itself.
    const ownComposition = /:\s*\$\{[^}]*\}\.?\s*(?:Por favor,\s*)?intent[eaá]\s+(?:nuevamente|de nuevo)/i;
    // "`Hubo un error al agregar el usuario: ${why}`": a lead with its why written in, whatever follows.
    const ownLead = /`(?:Hubo|Ocurri[oó]) un error al [^`$]*:\s*\$\{/;
    const offenders = pageSources.filter(({ file, text }) => file !== 'lib/errors/failure-sentence.ts' && (ownComposition.test(text) || ownLead.test(text))).map(({ file }) => file);
    expect(offenders).toEqual([]);
  });

  it('lists every form that composes a failure line', () => {
    const calls = pageSources
      .filter(({ file }) => file !== 'lib/errors/failure-sentence.ts')
      .map(({ file, text }) => [file, text.split('failureLine(').length - 1] as const)
      .filter(([, count]) => count > 0);
    expect(Object.fromEntries(calls)).toEqual(Object.fromEntries(forms.map(([file, , lines = 1]) => [file, lines])));
  });

  const kinds: [kind: string, why: unknown, shown: (lead: string, again: string) => string][] = [
    ['a lost answer', lost, (lead) => `${lead}: ${lost}`],
    ['nothing sent', unreached, (lead) => `${lead}: ${unreached}`],
    ['a stalled call', slow, (lead) => `${lead}: ${slow}`],
    ['a refusal by the program', refusedByProgram, (lead) => `${lead}: ${refusedByProgram}`],
    ['an answer\'s code', duplicate, (lead, again) => (again ? `${lead}: ${duplicate}. ${again}` : `${lead}: ${duplicate}`)],
  ];
  // A lead that ends its own sentence shows as "{lead without its stop}: {why}".
  const table = forms.flatMap(([file, lead, , again = defaultTryAgain]) => kinds.map(([kind, why, shown]) => [file, kind, lead, why, again, shown(lead.replace(/\.$/, ''), again)] as const));
  it.each(table)('%s, %s', (_file, _kind, lead, why, again, expected) => {
    const text = failureLine(lead, why, again);
    expect(text).toBe(expected);
    if (why === lost) expect(text).not.toMatch(/intente nuevamente|No se pudo/);
  });
});
