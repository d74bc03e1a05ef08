// The failing fields of a form, by the labels the users know them by.

export const requiredFieldLabels: Readonly<Record<string, string>> = {
  name: 'Nombre',
  lastName: 'Apellido',
  email: 'Email',
  password: 'Contraseña',
  assignedWarehouses: 'Locales asignados',
  rules: 'Reglas',
  address: 'Dirección',
  buyerId: 'Nombre de Cliente',
  buyerType: 'Tipo de Cliente',
  amount: 'Monto',
  postalCode: 'Código Postal',
  street: 'Dirección',
  streetNumber: 'Número de calle',
  title: 'Título',
  description: 'Descripción',
  suppliers: 'Proveedores',
  supplierId: 'Proveedor',
  priority: 'Prioridad',
  categoryId: 'Categoría',
  brandId: 'Marca',
  baseCost: 'Costo Base',
  wholesalerProfitMargin: 'Porcentaje de Ganancia Mayorista',
  profitMargin: 'Porcentaje de Ganancia',
  rate: 'Valor',
  buyers: 'Clientes',
  products: 'Productos',
  warehouseId: 'Local',
  purchaseItems: 'Productos de Compra',
  paymentMethods: 'Métodos de Pago',
  totalAmount: 'Monto Total',
  buyer: 'Cliente',
  serviceId: 'Servicio',
  reservableId: 'Recurso',
  reservablesInfo: 'Recursos',
  serviceDuration: 'Duración',
  price: 'Precio',
  initialPayment: 'Pago Inicial',
  employeeId: 'Empleado',
  type: 'Tipo de gasto',
  typeId: 'Tipo de gasto',
  deliveryDate: 'Fecha de entrega',
};

export type FailingField = { path: string; key: string; label: string; message: string };

type ErrorTree = { message?: unknown; type?: unknown; [key: string]: unknown };

const isObject = (value: unknown): value is ErrorTree => value !== null && typeof value === 'object';

/**
 * Walks react-hook-form's error tree: each leaf with a message is one failing
 * field, named by its own key (an address's "postalCode" reads "Código
 * Postal"); list indexes are part of the path, not of the name.
 */
export function failingFields(errors: unknown, labels: Readonly<Record<string, string>> = requiredFieldLabels): FailingField[] {
  const found: FailingField[] = [];
  const walk = (node: unknown, path: string[]) => {
    if (!isObject(node)) return;
    if (typeof node.message === 'string' && node.message) {
      const key = [...path].reverse().find((part) => !/^\d+$/.test(part)) ?? '';
      found.push({ path: path.join('.'), key, label: labels[key] ?? key, message: node.message });
      return;
    }
    for (const [key, child] of Object.entries(node)) {
      if (key === 'ref' || key === 'type' || key === 'types') continue;
      walk(child, [...path, key]);
    }
  };
  walk(errors, []);
  return found;
}

export function requiredFieldsText(count: number): string {
  return `${count} ${count === 1 ? 'campo requerido' : 'campos requeridos'}`;
}

/** Brings the first failing field into view, smoothly and centred. */
export function scrollToFirstFailing(fields: readonly FailingField[], root: ParentNode = document): void {
  for (const field of fields) {
    const element = root.querySelector(`[name="${CSS.escape(field.path)}"], [data-field="${CSS.escape(field.path)}"], [data-field="${CSS.escape(field.key)}"]`);
    if (element) {
      element.scrollIntoView({ behavior: 'smooth', block: 'center' });
      return;
    }
  }
}
