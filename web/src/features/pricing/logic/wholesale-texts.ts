// What the wholesale plan screens say. The switch speaks of "el plan" as the
// retail plans do.

import { ruleTexts } from './rule-texts';
import { wholesaleRefusals, type WholesaleRefusal } from './wholesale-variant';
import { destinations } from '@/lib/destinations';

export const wholesaleTexts = {
  title: 'Planes mayoristas',
  path: destinations.preciosPlanesMayoristas.href(),
  accessKey: destinations.preciosPlanesMayoristas.href(),
  create: 'Crear plan',
  searchPlaceholder: 'Buscar un plan...',
  emptyTitle: 'No hay planes mayoristas',
  emptyText: 'Crea planes de precios para clientes mayoristas',
  notFoundTitle: 'No se encontraron planes',
  notFoundText: ruleTexts.plan.notFoundText,
  readFailure: 'Hubo un error al cargar los planes mayoristas de precios. Por favor, intente nuevamente más tarde.',
  infoTitle: 'Planes mayoristas',
  info: 'Un plan mayorista aumenta el costo final de los productos: un producto con un costo final de $100 y un plan del 10% queda en $110. Los porcentajes de ganancia minoristas no se aplican.',
  sentenceLead: 'Este plan genera un incremento del',
  sentenceTail: 'de estos productos.',
  clientsHeading: 'Clientes a los que aplica este plan:',
  productsHeading: 'Productos a los que aplica este plan:',
  brandsHeading: 'Marcas a las que aplica este plan:',
  createTitle: 'Crear plan mayorista',
  editTitle: 'Editar plan mayorista',
  created: 'El plan mayorista se creó correctamente.',
  edited: 'El plan mayorista se editó correctamente.',
  backToList: 'Volver a planes mayoristas',
  addAnother: 'Agregar otro plan mayorista',
  createFailure: 'Hubo un error al crear el plan mayorista',
  editFailure: 'Hubo un error al editar el plan mayorista',
  stateWord: (active: boolean) => (active ? 'activa' : 'inactiva'),
  toggle: ruleTexts.plan,
} as const;

/** The longer hint some refusals of "Agregar" show beside the button. */
export const refusalHints: Partial<Record<WholesaleRefusal, string>> = {
  [wholesaleRefusals.noPlanRate]: 'Ingresa un porcentaje al plan antes de agregar el producto.',
  [wholesaleRefusals.noPrices]: 'La variante no tiene precios. Por favor, intenta con otra variante.',
};
