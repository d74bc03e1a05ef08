// The retail list and retail plan screens say the same things, one about "la
// lista", the other about "el plan".

import type { PlanType } from '@/domain/sales/order-lines';
import { percentText } from './rate-rule-form';
import { destinations } from '@/lib/destinations';

export type RuleKind = 'list' | 'plan';

const typeWord = (type: PlanType) => (type === 'increment' ? 'incremento' : 'descuento');

export const ruleTexts = {
  list: {
    title: 'Listas minoristas',
    path: destinations.preciosListasMinoristas.href(),
    accessKey: destinations.precios.key,
    create: 'Crear lista',
    searchPlaceholder: 'Buscar una lista...',
    sentence: (type: PlanType, rate: unknown) => `Esta lista genera un ${typeWord(type)} del ${percentText(rate)}% sobre el precio de los productos.`,
    clientsHeading: 'Clientes a los que aplica esta lista:',
    toggleTitle: (active: boolean) => `${active ? 'Deshabilitar' : 'Habilitar'} Lista`,
    toggleQuestion: (active: boolean, name: string) => `¿Estás seguro de que querés ${active ? 'deshabilitar' : 'habilitar'} la lista ${name}?`,
    toggledTitle: (active: boolean) => (active ? 'Lista deshabilitada' : 'Lista habilitada'),
    toggledText: (active: boolean, name: string) => `La lista ${name} ha sido ${active ? 'deshabilitada' : 'habilitada'} correctamente!`,
    toggleFailure: (active: boolean) => `Ocurrió un error al ${active ? 'deshabilitar' : 'habilitar'} la lista. Por favor, intente nuevamente.`,
    emptyTitle: 'No hay listas minoristas',
    emptyText: 'Crea tu primera lista minorista para aplicar descuentos o incrementos a tus clientes.',
    notFoundTitle: 'No se encontraron listas',
    notFoundText: (text: string) => `No encontramos listas que coincidan con "${text}". Intenta con otro término de búsqueda.`,
    readFailure: 'Hubo un error al cargar las listas minoristas de precios. Por favor, intente nuevamente más tarde.',
    createTitle: 'Crear lista minorista',
    editTitle: 'Editar lista minorista',
    namePlaceholder: 'Nombre de la lista',
    visibility: 'Visibilidad de la lista',
    stateLead: 'La lista está',
    stateWord: (active: boolean) => (active ? 'activa' : 'inactiva'),
    typeLabel: 'Tipo de lista',
    created: 'La lista minorista se creó correctamente.',
    backToList: 'Volver a listas minoristas',
    addAnother: 'Agregar otra lista minorista',
    edited: 'La lista minorista se editó correctamente.',
    createFailure: 'Hubo un error al crear la lista minorista',
    editFailure: 'Hubo un error al editar la lista minorista',
  },
  plan: {
    title: 'Planes minoristas',
    path: destinations.preciosPlanesMinoristas.href(),
    accessKey: destinations.preciosPlanesMinoristas.key,
    create: 'Crear plan',
    searchPlaceholder: 'Buscar un plan...',
    sentence: (type: PlanType, rate: unknown) => `Este plan genera un ${typeWord(type)} del ${percentText(rate)}% sobre el precio de estos productos.`,
    clientsHeading: 'Clientes a los que aplica este plan:',
    toggleTitle: (active: boolean) => `${active ? 'Deshabilitar' : 'Habilitar'} plan`,
    toggleQuestion: (active: boolean, name: string) => `¿Estás seguro de que querés ${active ? 'deshabilitar' : 'habilitar'} el plan ${name}?`,
    toggledTitle: (active: boolean) => (active ? 'Plan deshabilitado' : 'Plan habilitado'),
    toggledText: (active: boolean, name: string) => `El plan ${name} ha sido ${active ? 'deshabilitado' : 'habilitado'} correctamente!`,
    toggleFailure: (active: boolean) => `Ocurrió un error al ${active ? 'deshabilitar' : 'habilitar'} el plan. Por favor, intente nuevamente.`,
    emptyTitle: 'No hay planes minoristas',
    emptyText: 'Crea planes de precios para clientes minoristas',
    notFoundTitle: 'No se encontraron planes',
    notFoundText: (text: string) => `No encontramos planes que coincidan con "${text}". Intenta con otro término de búsqueda.`,
    readFailure: 'Hubo un error al cargar los planes minoristas de precios. Por favor, intente nuevamente más tarde.',
    createTitle: 'Crear plan minorista',
    editTitle: 'Editar plan minorista',
    namePlaceholder: 'Nombre del plan',
    visibility: 'Visibilidad del plan',
    stateLead: 'El plan está',
    stateWord: (active: boolean) => (active ? 'activo' : 'inactivo'),
    typeLabel: 'Tipo de plan',
    created: 'El plan minorista se creó correctamente.',
    backToList: 'Volver a planes minoristas',
    addAnother: 'Agregar otro plan minorista',
    edited: 'El plan minorista se editó correctamente.',
    createFailure: 'Hubo un error al crear el plan minorista',
    editFailure: 'Hubo un error al editar el plan minorista',
  },
} as const;

export type RuleTexts = (typeof ruleTexts)[RuleKind];
