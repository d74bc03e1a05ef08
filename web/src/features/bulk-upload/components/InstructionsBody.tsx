// The instructions dialog: the template's sheets, its columns and the rules a file must keep.

import { PRODUCT_COLUMNS } from '@/services/export/template/template-columns';

const requiredKeys = new Set(['title', 'brand', 'category', 'supplierEmail']);

export function InstructionsBody() {
  return (
    <div className="grid max-w-2xl gap-4 text-sm text-slate-700 dark:text-slate-300">
      <section>
        <h3 className="font-semibold">Hojas del archivo</h3>
        <ul className="mt-1 list-disc pl-5">
          <li><strong>Productos</strong>: una fila por producto.</li>
          <li><strong>Proveedores nuevos</strong>: los proveedores que todavía no existen (email, nombre, teléfono, CUIT/RUT).</li>
          <li><strong>Referencias</strong>: tus marcas, proveedores y categorías, para los desplegables.</li>
        </ul>
      </section>
      <section>
        <h3 className="font-semibold">Columnas de "Productos"</h3>
        <table className="mt-1 w-full text-left">
          <tbody>
            {PRODUCT_COLUMNS.map((column) => (
              <tr key={column.key} className="border-b border-slate-100 dark:border-slate-800">
                <td className="py-1 pr-4">{column.header}</td>
                <td className={requiredKeys.has(column.key) ? 'py-1 font-medium text-red-700' : 'py-1 text-slate-500'}>
                  {requiredKeys.has(column.key) ? 'Obligatorio' : 'Opcional'}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </section>
      <section>
        <h3 className="font-semibold">Reglas</h3>
        <ul className="mt-1 list-disc pl-5">
          <li>Los nombres de categoría no pueden contener "&gt;": se usa para separar niveles (Mascotas &gt; Perros).</li>
          <li>Hasta 2000 productos por archivo.</li>
          <li>Cada email aparece una sola vez en la hoja "Proveedores nuevos".</li>
          <li>Los productos que ya están en el catálogo con el mismo título, marca y categoría se omiten.</li>
          <li>Se leen archivos .xlsx y .csv; un .xls guardalo antes como .xlsx.</li>
        </ul>
      </section>
    </div>
  );
}
