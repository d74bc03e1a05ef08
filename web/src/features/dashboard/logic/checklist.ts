import { destinations } from '@/lib/destinations';

// The start-up checklist: seven steps in order. A step unlocks once the one
// before it is done and itself unlocked, so a step done out of order (products
// made before any brand) still waits behind the open one.

export type StepId = 'category' | 'brand' | 'product' | 'stock' | 'price' | 'paymentMethod' | 'sale';

export type StepDefinition = { id: StepId; title: string; description: string; target: string; button: string };

export const checklistSteps: readonly StepDefinition[] = [
  { id: 'category', title: 'Crear una categoría', description: 'Organiza tus productos creando categorías', target: destinations.inventarioCategoriasAgregar.href(), button: 'Crear categoría' },
  { id: 'brand', title: 'Crear una marca', description: 'Agrega marcas para tus productos', target: destinations.proveedoresMarcasAgregar.href(), button: 'Crear marca' },
  { id: 'product', title: 'Crear un producto', description: 'Agrega tu primer producto al inventario', target: destinations.inventarioProductosAgregar.href(), button: 'Crear producto' },
  { id: 'stock', title: 'Agregar stock a un producto', description: 'Define el stock inicial de tu producto', target: destinations.inventario.href(), button: 'Agregar stock' },
  { id: 'price', title: 'Configurar precio de un producto', description: 'Establece el precio de venta', target: destinations.precios.href(), button: 'Configurar precio' },
  { id: 'paymentMethod', title: 'Agregar un método de pago', description: 'Configura los métodos de pago aceptados', target: destinations.preciosRecargosAgregar.href(), button: 'Agregar método de pago' },
  { id: 'sale', title: 'Crear tu primera venta', description: 'Registra tu primera orden de venta', target: destinations.ventasCrear.href(), button: 'Crear venta' },
];

export type StepState = StepDefinition & { done: boolean; unlocked: boolean };

export type Checklist = { steps: StepState[]; done: number; total: number; percent: number; complete: boolean };

export function checklistState(done: Partial<Record<StepId, boolean>>): Checklist {
  const steps: StepState[] = [];
  for (const step of checklistSteps) {
    const before = steps.at(-1);
    steps.push({ ...step, done: done[step.id] === true, unlocked: !before || (before.unlocked && before.done) });
  }
  const count = steps.filter((step) => step.done).length;
  return { steps, done: count, total: steps.length, percent: Math.round((count / steps.length) * 100), complete: count === steps.length };
}

/** One step's read: done, not done, or unknown (`done` undefined) while it reads or after it failed. */
export type StepCheck = { step: StepId; done: boolean | undefined; loading: boolean; failed: boolean };

/**
 * The checklist once every check has answered. While one reads, or when one
 * failed, there is none: an unknown step counted as missing would show work
 * to do that may be done, and would bring back a panel the user hid.
 */
export function checklistOfChecks(checks: readonly StepCheck[]): Checklist | undefined {
  if (checks.some((check) => check.loading || check.failed || check.done === undefined)) return undefined;
  return checklistState(Object.fromEntries(checks.map((check) => [check.step, check.done === true])));
}

export const checklistHiddenKey = 'quor_onboarding_hidden';

/** The panel stays hidden only while every loaded step is done. */
export function keepsHidden(storedHidden: boolean, checklist: Checklist | undefined): boolean {
  if (!storedHidden) return false;
  return checklist === undefined || checklist.complete;
}
